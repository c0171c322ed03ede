#pragma once
// GLSL 3.30 core sources of the backend's programs. Colours are shaded in display (gamma) space: authored
// colours show as written, which suits the flat, bright look.

namespace engine::glsl {

// Lighting and fog shared by the mesh and dynamic-geometry programs.
inline constexpr const char* kCommon = R"(
uniform vec3 uCameraPos;
uniform int uFogMode;          // 0 off, 1 linear, 2 exponential
uniform vec3 uFogColor;
uniform vec3 uFogParams;       // start, end, density
vec3 ApplyFog(vec3 rgb, vec3 worldPos) {
  if (uFogMode == 0) return rgb;
  float d = length(worldPos - uCameraPos);
  float f = uFogMode == 1 ? clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0)
                          : exp(-uFogParams.z * d);
  return mix(uFogColor, rgb, f);
}
)";

inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragmentHead = R"(#version 330 core
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uTexture;
uniform int uLit;
uniform int uFlat;
uniform int uVertexColors;
uniform float uBrightness;
uniform float uHighlight;
uniform int uLightCount;
uniform vec3 uLightDir[4];     // direction the light travels
uniform vec3 uLightColor[4];   // colour x intensity
uniform vec3 uAmbient;
)";

// Compiled once per feature set a material uses (the defines LIT, FLAT, TEXTURED, VERTEX_COLORS, FOG), so a
// pixel pays only for what its material does: a software rasteriser runs every sample and branch for each one.
inline constexpr const char* kMeshFragmentBody = R"(
void main() {
#ifdef TEXTURED
  vec4 albedo = uColor * texture(uTexture, vUv);
#else
  vec4 albedo = uColor;
#endif
#ifdef VERTEX_COLORS
  albedo *= vColor;
#endif
  vec3 rgb = albedo.rgb;
#ifdef LIT
#ifdef FLAT
  // The face's own normal from the slope of the surface across the pixel (left-handed world).
  vec3 n = normalize(cross(dFdy(vWorldPos), dFdx(vWorldPos)));
#else
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
#endif
  vec3 light = uAmbient;
  for (int i = 0; i < uLightCount; ++i) light += uLightColor[i] * max(dot(n, -uLightDir[i]), 0.0);
  rgb *= light;
#endif
  rgb = rgb * uBrightness + vec3(uHighlight) + uEmission;
#ifdef FOG
  rgb = ApplyFog(rgb, vWorldPos);
#endif
  fragColor = vec4(rgb, albedo.a);
}
)";

// Particles, lines and trails: already in world space, unlit, textured and tinted.
inline constexpr const char* kDynamicVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorldPos;
out vec2 vUv;
out vec4 vColor;
void main() {
  vWorldPos = aPosition;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kDynamicFragmentHead = R"(#version 330 core
in vec3 vWorldPos;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
)";

inline constexpr const char* kDynamicFragmentBody = R"(
void main() {
  vec4 c = vColor * texture(uTexture, vUv);
  fragColor = vec4(ApplyFog(c.rgb, vWorldPos), c.a);
}
)";

// A vertical gradient over the viewport, from the horizon colour at its bottom edge to the top colour.
inline constexpr const char* kSkyVertex = R"(#version 330 core
const vec2 corners[3] = vec2[3](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));
out float vHeight;
void main() {
  vec2 p = corners[gl_VertexID];
  vHeight = p.y * 0.5 + 0.5;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in float vHeight;
out vec4 fragColor;
uniform vec3 uTop;
uniform vec3 uHorizon;
void main() { fragColor = vec4(mix(uHorizon, uTop, clamp(vHeight, 0.0, 1.0)), 1.0); }
)";

// The 2D overlay (UI): pixels, or canvas units through a matrix for world-space canvases.
inline constexpr const char* kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
}
)";

inline constexpr const char* kOverlayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform int uAlphaOnly;
void main() {
  vec4 t = texture(uTexture, vUv);
  fragColor = uAlphaOnly != 0 ? vec4(vColor.rgb, vColor.a * t.a) : vColor * t;
}
)";

// Untextured overlay shapes (panels, bars, buttons): the vertex colour alone, with no texture to sample.
inline constexpr const char* kOverlayPlainFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace engine::glsl

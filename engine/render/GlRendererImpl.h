#pragma once
// GL state of GlRenderer, shared by its two source files (GlRenderer.cpp: resources, overlay, read-back;
// GlScenePass.cpp: a camera's 3D pass). Internal to engine/render.

#include <memory>
#include <unordered_set>
#include <vector>

#include <GL/glew.h>

#include "engine/render/DynamicGeometry.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Material.h"

namespace engine {

class MeshRenderer;

// A framebuffer of colour and depth renderbuffers.
struct GlSceneTarget {
  GLuint framebuffer = 0, color = 0, depth = 0;
  int width = 0, height = 0, samples = 0;
};

// The mesh program built for one set of material features (GlMeshPrograms.cpp).
struct GlMeshProgram {
  enum Feature : unsigned { Lit = 1, Flat = 2, Textured = 4, VertexColors = 8, Fog = 16, kVariants = 32 };
  GlProgram program;
  struct {
    int model, viewProjection, normalMatrix, color, emission, texture, brightness, highlight, lightCount, lightDir,
        lightColor, ambient, cameraPos, fogMode, fogColor, fogParams;
  } u{};
  std::uint64_t pass = 0;  // the camera pass whose shared values it holds
  bool tried = false;
};

// What every mesh program of one camera pass is given.
struct GlMeshPassValues {
  const float* viewProjection = nullptr;
  float cameraPos[3] = {};
  float ambient[3] = {};
  int lightCount = 0;
  const float* lightDirs = nullptr;
  const float* lightColors = nullptr;
  int fogMode = 0;
  float fogColor[3] = {};
  float fogParams[3] = {};
};

struct GlRenderer::Impl {
  GlProgram dynamic, sky, overlay, overlayPlain;
  GlMeshProgram meshPrograms[GlMeshProgram::kVariants];
  std::uint64_t meshPass = 0;
  struct {
    int viewProjection, texture, cameraPos, fogMode, fogColor, fogParams;
  } du{};
  struct {
    int top, horizon;
  } su{};
  struct {
    int matrix, texture, alphaOnly;
  } ou{};
  int overlayPlainMatrix = -1;

  GLuint emptyVao = 0;
  GLuint dynamicVao = 0, dynamicVbo = 0, quadIbo = 0;
  std::size_t dynamicCapacity = 0;  // vertices
  std::size_t quadCapacity = 0;     // quads in quadIbo
  GLuint overlayVao = 0, overlayVbo = 0, overlayIbo = 0;
  std::size_t overlayVertexCapacity = 0, overlayIndexCapacity = 0;

  std::unordered_set<Texture2D*> textures;
  std::unordered_set<Mesh*> meshes;
  std::unordered_set<RenderTexture*> targets;

  std::shared_ptr<Texture2D> particleTexture;
  std::shared_ptr<Material> particleMaterial;

  struct DrawItem {
    const MeshRenderer* renderer;
    Mesh* mesh;
    const Material* material;
    Matrix4x4 model;
    float distance;
    int queue;
    unsigned features;  // GlMeshProgram::Feature bits
  };
  std::vector<DrawItem> opaque, transparent;
  struct DynamicBatch {
    int firstQuad;
    int quads;
    const Material* material;
  };
  std::vector<DynamicVertex> dynamicVertices;
  std::vector<DynamicBatch> batches;
  std::vector<std::uint32_t> quadIndexScratch;

  int screenWidth = 0, screenHeight = 0;

  // Where the cameras that draw to the screen draw this frame: the window itself, or (when the quality level
  // asks for multisampling or a reduced render scale) an offscreen target that EndScene resolves and stretches
  // onto the window before the overlay, so the UI stays sharp at the window's own resolution.
  GlSceneTarget sceneTarget;   // multisampled when samples > 1
  GlSceneTarget resolveTarget; // single-sampled copy of a multisampled scene, same size
  GLuint screenFramebuffer = 0;
  float screenScale = 1.f;   // scene pixels per window pixel
  int maxSamples = 0;

  // The mesh program for `features`, in use and holding this pass's shared values; null when it cannot be built
  // (one error line the first time).
  GlMeshProgram* UseMeshProgram(unsigned features, const GlMeshPassValues& pass);
  bool PrepareMeshProgram(unsigned features);
  void BindTexture(Texture2D* texture);
  void Upload(Mesh& mesh);
  bool EnsureTarget(RenderTexture& target);
  void EnsureQuadIndices(std::size_t quads);
  void UploadDynamic();
  // Chooses this frame's scene target from the quality level; binds and clears it.
  void BeginScene(int width, int height);
  void EndScene();
  void ReleaseSceneTargets();
  void SetFog(const RenderSettings& settings, int fogModeUniform, int fogColorUniform, int fogParamsUniform,
              bool enabled) const;
};

}  // namespace engine

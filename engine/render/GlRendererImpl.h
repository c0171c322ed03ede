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

struct GlRenderer::Impl {
  GlProgram mesh, dynamic, sky, overlay;
  struct {
    int model, viewProjection, normalMatrix, color, emission, texture, lit, flat, vertexColors, brightness,
        highlight, lightCount, lightDir, lightColor, ambient, cameraPos, fogMode, fogColor, fogParams;
  } mu{};
  struct {
    int viewProjection, texture, cameraPos, fogMode, fogColor, fogParams;
  } du{};
  struct {
    int top, horizon;
  } su{};
  struct {
    int matrix, texture, alphaOnly;
  } ou{};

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

  void BindTexture(Texture2D* texture);
  void Upload(Mesh& mesh);
  bool EnsureTarget(RenderTexture& target);
  void EnsureQuadIndices(std::size_t quads);
  void UploadDynamic();
  void SetFog(const RenderSettings& settings, int fogModeUniform, int fogColorUniform, int fogParamsUniform,
              bool enabled) const;
};

}  // namespace engine

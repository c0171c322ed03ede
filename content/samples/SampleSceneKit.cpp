/*
 * Holds the parts the sample scenes have in common: light, fog and camera, simple coloured solids,
 * and a canvas with a title card, a column of buttons and info cards. A scene builds its stage and
 * canvas first, then passes the same SampleCanvas to AddActionButton and AddInfoCard. That struct
 * carries the parents for new widgets and the count that decides where the next button goes.
 * Widgets are placed through Pin, which measures from a corner of the parent.
 */
#include "content/samples/SampleSceneKit.h"

#include "content/game/NamedClickRouter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "samples/common/SampleErrors.h"

namespace crag::samples {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 kButtonSize{220.f, 46.f};
constexpr float kButtonGap = 10.f;
const Color kCard{0.f, 0.f, 0.f, 0.55f};

engine::RectTransform* RectOf(engine::Component* component) { return component->GetComponent<engine::RectTransform>(); }

// Uses one point as both anchor and pivot, so the position is the offset from a corner of the
// parent to the same corner of the widget. With y pointing up, {0, 1} with {20, -20} is 20 in from
// the top left, and {1, 0} with {-20, 20} is 20 in from the bottom right.
void Pin(engine::RectTransform* rect, Vector2 anchor, Vector2 position) {
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(position);
}

}  // namespace

Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::white()); }

engine::Camera* BuildSampleStage(engine::Vector3 cameraPosition, engine::Quaternion cameraRotation) {
  // The settings are changed in place through the reference, so they replace the values that were
  // current before.
  engine::RenderSettings& settings = engine::RenderSettings::Current();
  settings.ambientLight = Color(0.55f, 0.58f, 0.65f);
  settings.fog = true;
  settings.fogColor = Hex("#CFEAF7");
  // Both the pool and the rewards scene start with the camera about 10 units from the origin on a
  // ground of radius 10, so the set lies well within the 30 units before the fog begins.
  settings.fogStartDistance = 30.f;
  settings.fogEndDistance = 90.f;

  engine::GameObject* sun = engine::GameObject::Create("Directional Light");
  sun->transform()->SetRotation(engine::Quaternion::LookRotation(engine::Vector3{-0.6f, -1.f, 0.5f}.normalized()));
  auto* light = sun->AddComponent<engine::Light>();
  light->intensity = 0.8f;
  light->color = Color(1.f, 0.97f, 0.9f);

  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPositionAndRotation(cameraPosition, cameraRotation);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Hex("#8CC8EE"));
  camera->SetFieldOfView(40.f);
  return camera;
}

engine::GameObject* CreateSolid(std::string name, std::shared_ptr<engine::Mesh> mesh, Color color,
                                engine::Transform* parent, engine::Vector3 localPosition) {
  engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
  object->transform()->SetLocalPosition(localPosition);
  object->AddComponent<engine::MeshFilter>(std::move(mesh));
  // Reads the name back from the object because the parameter was moved into it above and can't be
  // relied on any more.
  object->AddComponent<engine::MeshRenderer>(engine::Material::Lit(color, object->name()));
  return object;
}

SampleCanvas BuildSampleCanvas(const std::string& title, const std::string& hint) {
  SampleCanvas canvas;
  engine::Canvas* root = engine::UIFactory::CreateCanvas("SampleCanvas");
  root->gameObject()->AddComponent<NamedClickRouter>();
  canvas.root = root->transform();

  engine::Image* card = engine::UIFactory::CreatePanel("TitleCard", canvas.root, kCard, {430.f, 96.f});
  Pin(RectOf(card), {0.f, 1.f}, {20.f, -20.f});
  engine::Text* heading = engine::UIFactory::CreateText("Title", card->transform(), title, 30, Color::white(),
                                                        engine::TextAnchor::UpperLeft, {400.f, 40.f});
  heading->SetFontStyle(engine::FontStyle::Bold);
  Pin(RectOf(heading), {0.f, 1.f}, {16.f, -10.f});
  engine::Text* hintText = engine::UIFactory::CreateText("Hint", card->transform(), hint, 17, Hex("#E3F2FD"),
                                                         engine::TextAnchor::UpperLeft, {400.f, 44.f});
  Pin(RectOf(hintText), {0.f, 1.f}, {16.f, -50.f});

  // The title card ends 20 + 96 = 116 below the top, so starting at 136 leaves a gap of 20. The
  // height of 10 doesn't limit the column: buttons are pinned to its top left corner and hang down
  // past it.
  canvas.buttons = engine::UIFactory::CreateRect("Buttons", canvas.root, {kButtonSize.x, 10.f})->transform();
  Pin(engine::RectTransform::Of(canvas.buttons->gameObject()), {0.f, 1.f}, {20.f, -136.f});
  return canvas;
}

engine::Button* AddActionButton(SampleCanvas& canvas, const std::string& name, const std::string& label, Color color,
                                std::function<void()> action) {
  engine::Button* button = engine::UIFactory::CreateButton(name, canvas.buttons, label, kButtonSize, color);
  // Each button takes 46 + 10 = 56 units, so the first sits at 0, the second at -56 and the fifth
  // at -224. The count is raised afterwards in the caller's canvas; adding buttons through a copy
  // of it would place them over each other.
  Pin(RectOf(button), {0.f, 1.f}, {0.f, -static_cast<float>(canvas.buttonCount) * (kButtonSize.y + kButtonGap)});
  if (engine::Text* text = button->GetComponentInChildren<engine::Text>()) {
    text->SetFontSize(19);
    text->SetFontStyle(engine::FontStyle::Bold);
  }
  ++canvas.buttonCount;
  // Label and action are kept by value in the listener, as the label is only a reference to the
  // caller's string and both must last until the click.
  button->onClick.AddListener([label, action = std::move(action)] { InvokeGuarded(label, action); });
  return button;
}

// Returns the body text, which starts empty for the caller to fill. The body leaves 16 on each
// side, starts 42 below the card's top and ends 10 above its bottom: a card of 520 by 96 gets a
// body of 488 by 44. A card has to be wider than 32 and higher than 52, or the body has no room.
engine::Text* AddInfoCard(SampleCanvas& canvas, const std::string& name, const std::string& heading, Vector2 anchor,
                          Vector2 position, Vector2 size) {
  engine::Image* card = engine::UIFactory::CreatePanel(name, canvas.root, kCard, size);
  Pin(RectOf(card), anchor, position);
  engine::Text* title = engine::UIFactory::CreateText("Heading", card->transform(), heading, 20, Hex("#FFC107"),
                                                      engine::TextAnchor::UpperLeft, {size.x - 32.f, 30.f});
  title->SetFontStyle(engine::FontStyle::Bold);
  Pin(RectOf(title), {0.f, 1.f}, {16.f, -10.f});
  engine::Text* body = engine::UIFactory::CreateText("Body", card->transform(), "", 17, Color::white(),
                                                     engine::TextAnchor::UpperLeft, {size.x - 32.f, size.y - 52.f});
  Pin(RectOf(body), {0.f, 1.f}, {16.f, -42.f});
  return body;
}

}  // namespace crag::samples

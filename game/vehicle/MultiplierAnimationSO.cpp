/*
 * Runs a bonus text through a chain of tweens: swell and slide out, slide home, fade, hide.
 * PlayMultiplier first stops what is running on the given text, restores its look and then starts
 * the chain, each stage launching the next from its completion callback. _firstAnimationPlayed
 * stays set until the fade ends or StopMultiplier runs, and decides whether the next pop is a full
 * or a short one.
 */
#include "game/vehicle/MultiplierAnimationSO.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

namespace crag {

void MultiplierAnimationSO::OnEnable() {
  _textComponent = nullptr;
  _currentFadeAnimation = {};
  _firstAnimationPlayed = false;
}

void MultiplierAnimationSO::ResetText(engine::Text& text) const {
  engine::Color white = engine::Color::white();
  white.a = textAlphaValue;
  text.SetColor(white);
}

void MultiplierAnimationSO::PlayMultiplier(engine::Text* text, std::string_view label, std::optional<float> duration) {
  if (!text) return;
  engine::Transform* transform = text->transform();
  engine::DOKill(transform);
  // The fade is held by its own handle and ended separately from the transform's tweens; left
  // running, it would hide the text in the middle of the new pop.
  if (_currentFadeAnimation) _currentFadeAnimation.Kill();

  // An interrupted fade may have left the text partly transparent, and an interrupted swell may
  // have left it enlarged.
  ResetText(*text);
  transform->SetLocalScale({startScale, startScale, startScale});
  _textComponent = text;
  text->SetEnabled(true);
  text->gameObject()->SetActive(true);
  std::string shown = multiplierName;
  // The size tag is left open, so it covers the whole label: name "Flip" and label "x2" give "Flip
  // <size=+12>x2".
  shown += LabelSizeTag;
  shown += label;
  text->SetText(std::move(shown));

  // A passed duration counts only for the first pop of a burst. With 2 seconds passed, each half
  // lasts 1 second; a second pop before the fade ends takes 0.5 in all by default, so 0.25 each
  // way.
  float length = 0.f;
  if (_firstAnimationPlayed) {
    length = subsequentAnimationDuration;
  } else {
    length = duration.value_or(animationDuration);
    _firstAnimationPlayed = true;
  }
  const float half = length * 0.5f;
  const engine::Vector3 home = transform->position();
  // The callbacks run later, when the text may already be destroyed, so each one checks this
  // reference before touching it.
  engine::Ref<engine::Text> target = text;

  engine::DOScale(transform, endScale, half).SetEase(engine::Ease::InOutSine);
  engine::DOMove(transform, home + engine::Vector3::right(), half)
      .SetEase(engine::Ease::InOutSine)
      .OnComplete([this, target, home, half] {
        engine::Text* shownText = target.get();
        if (!shownText) return;
        engine::DOMove(shownText->transform(), home, half)
            .SetEase(engine::Ease::InOutSine)
            .OnComplete([this, target] {
              engine::Text* fading = target.get();
              if (!fading) return;
              _currentFadeAnimation = engine::DOFade(fading, 0.f, fadeDuration).OnComplete([this, target] {
                engine::Text* faded = target.get();
                if (!faded) return;
                faded->gameObject()->SetActive(false);
                ResetText(*faded);
                // The burst is over only now, so the next pop gets its full length again.
                _firstAnimationPlayed = false;
              });
            });
      });
}

void MultiplierAnimationSO::StopMultiplier(engine::Text* text) {
  // Nothing has been played since loading or the last stop, so the text is left as it is.
  if (!_textComponent) return;
  if (text) {
    engine::DOKill(text->transform());
    if (_currentFadeAnimation) _currentFadeAnimation.Kill();
    text->gameObject()->SetActive(false);
    ResetText(*text);
    text->transform()->SetLocalScale({startScale, startScale, startScale});
  }
  _firstAnimationPlayed = false;
  _textComponent = nullptr;
}

// A missing key keeps the value the asset already has.
void from_json(const engine::Json& json, MultiplierAnimationSO& asset) {
  asset.multiplierName = json.value("multiplierName", asset.multiplierName);
  asset.animationDuration = json.value("animationDuration", asset.animationDuration);
  asset.fadeDuration = json.value("fadeDuration", asset.fadeDuration);
  asset.subsequentAnimationDuration = json.value("subsequentAnimationDuration", asset.subsequentAnimationDuration);
  asset.startScale = json.value("startScale", asset.startScale);
  asset.endScale = json.value("endScale", asset.endScale);
  asset.textAlphaValue = json.value("textAlphaValue", asset.textAlphaValue);
}

}  // namespace crag

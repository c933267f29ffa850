/*
 * Simulates advertisements on a canvas that is built once and then only switched on and off. A
 * flag each for the interstitial, the rewarded advertisement and the banner holds the state; a
 * show sets its flag, Complete or Skip clears it, and Refresh turns the flags into active nodes.
 * The show raises the started event and the press raises the result, with the mediation told in
 * between if there is one. Update refreshes every frame, so the layout follows a change of screen
 * size or density.
 */
#include "framework/ads/EditorAds.h"

#include <glm/vec2.hpp>

#include "framework/events/MonoExtensions.h"
#include "framework/ui/ButtonBase.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Helpers::Ads {

namespace {

constexpr glm::vec4 kBoxColor{0.08f, 0.08f, 0.1f, 0.92f};
constexpr glm::vec4 kButtonColor{0.32f, 0.32f, 0.36f, 1.0f};
constexpr glm::vec4 kBannerColor{0.2f, 0.2f, 0.24f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};

// A rectangle measured from the parent's bottom left.
Platform::UiRect& BottomLeftRect(Platform::Node& node) {
    auto& rect = node.AddComponent<Platform::UiRect>();
    rect.SetPivot({0.0f, 0.0f});
    // It has no extent yet; Layout gives it a position and size once its handle is stored.
    rect.Place({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    return rect;
}

Platform::Text& AddLabel(Platform::Node& node, std::string text) {
    auto& label = node.AddComponent<Platform::Text>();
    label.SetString(std::move(text));
    label.SetColor(kWhite);
    label.SetAlignment(Platform::TextAlignment::Center);
    return label;
}

}  // namespace

void EditorAds::Awake() {
    // It serves the advertising facade, which lives for the whole run.
    GetNode().KeepAcrossScenes();
    Build();
}

void EditorAds::Build() {
    // The canvas sits on a child node, so that switching it off leaves this component and its
    // Update running.
    Platform::Node& canvasNode = GetNode().CreateChild("AdCanvas");
    auto& canvas = canvasNode.AddComponent<Platform::Canvas>();
    canvas.SetSortOrder(kSortOrder);
    _canvasNode = canvasNode.Handle();

    Platform::Node& box = canvasNode.CreateChild("Box");
    box.AddComponent<Platform::UiRect>().Stretch();
    auto& boxImage = box.AddComponent<Platform::Image>();
    boxImage.SetColor(kBoxColor);
    _box = box.Handle();

    Platform::Node& label = box.CreateChild("Label");
    _labelRect = BottomLeftRect(label).HandleAs<Platform::UiRect>();
    _label = AddLabel(label, "").HandleAs<Platform::Text>();

    // Fills the caller's two handles, which Layout uses later, and binds the press to a method of
    // this object. The name doubles as the caption. The node is returned because Skip must also be
    // hidden on its own, while Complete simply follows the box.
    auto makeButton = [&](const char* name, void (EditorAds::*press)(), Platform::Ref<Platform::UiRect>& rect,
                          Platform::Ref<Platform::Text>& text) -> Platform::Node& {
        Platform::Node& node = box.CreateChild(name);
        rect = BottomLeftRect(node).HandleAs<Platform::UiRect>();
        node.AddComponent<Platform::Image>().SetColor(kButtonColor);
        node.AddComponent<Helpers::UI::ButtonBase>().OnClickEvent += {this, press};
        Platform::Node& caption = node.CreateChild("Text");
        caption.AddComponent<Platform::UiRect>().Stretch();
        text = AddLabel(caption, name).HandleAs<Platform::Text>();
        return node;
    };
    makeButton("Complete", &EditorAds::Complete, _completeRect, _completeText);
    _skip = makeButton("Skip", &EditorAds::Skip, _skipRect, _skipText).Handle();

    Platform::Node& banner = canvasNode.CreateChild("Banner");
    _bannerRect = BottomLeftRect(banner).HandleAs<Platform::UiRect>();
    banner.AddComponent<Platform::Image>().SetColor(kBannerColor);
    _banner = banner.Handle();

    // Applies the flags to the new nodes. With nothing to show the canvas goes inactive; a banner
    // asked for before the build, when Refresh found no canvas and returned, appears now.
    Refresh();
}

void EditorAds::OnInitialize(AdManager&, const std::string&, Helpers::Analytics::ServiceEnvironment) {
    Helpers::OrvoEvents::MonoExtensions::InvokeWithDelay(*this, kInitializeDelay, [this] {
        // The SDK event comes first and does not depend on the mediation. Nothing has to load
        // here, so the three formats are then reported together.
        OnSdkInitialized.SafeInvoke();
        if (!_mediation) return;
        _mediation->OnBannerLoaded.SafeInvoke(Info("banner"));
        _mediation->OnInterstitialReady.SafeInvoke(Info("interstitial"));
        _mediation->OnRewardedReady.SafeInvoke(Info("rewarded_video"));
    });
}

void EditorAds::ShowInterstitialAd(std::string_view) {
    // One advertisement at a time: a second one would leave the first without an answer.
    if (OnScreen()) {
        OnInterstitialClosed.SafeInvoke(AdResult::DisplayFailed);
        return;
    }
    // Set before the started event, so that a listener asking for readiness gets false and a show
    // from inside it is refused.
    _interstitial = true;
    Refresh();
    OnInterstitialStarted.SafeInvoke();
    Opened(Info("interstitial"), true);
}

void EditorAds::ShowRewardedAd(std::string_view) {
    // OnScreen covers both formats, so at most one of the two flags is set at a time. Complete
    // relies on this to choose which result to raise.
    if (OnScreen()) {
        OnRewardedResult.SafeInvoke(AdResult::DisplayFailed);
        return;
    }
    _rewarded = true;
    Refresh();
    OnRewardedStarted.SafeInvoke();
    Opened(Info("rewarded_video"), false);
}

void EditorAds::HideBanner() { SetBannerShown(false); }

void EditorAds::SetBannerShown(bool shown) {
    _bannerShown = shown;
    Refresh();
}

void EditorAds::Complete() {
    if (!OnScreen()) return;
    // Read before the flags are cleared, as it selects the events below.
    const bool interstitial = _interstitial;
    // Cleared before answering, so that a listener may show the next advertisement at once.
    _interstitial = false;
    _rewarded = false;
    Refresh();
    Closed(interstitial);
    if (interstitial)
        OnInterstitialClosed.SafeInvoke(AdResult::Completed);
    else
        OnRewardedResult.SafeInvoke(AdResult::Completed);
}

void EditorAds::Skip() {
    // An interstitial cannot be skipped: a call while one is up changes nothing, in line with
    // Refresh hiding the button.
    if (!_rewarded) return;
    _rewarded = false;
    Refresh();
    Closed(false);
    OnRewardedResult.SafeInvoke(AdResult::Skipped);
}

void EditorAds::Opened(AdInfo info, bool interstitial) {
    if (!_mediation) return;
    (interstitial ? _mediation->OnInterstitialOpened : _mediation->OnRewardedOpened).SafeInvoke(info);
    // An opened advertisement counts as one impression. Its revenue stays unset, as a simulated
    // one earns nothing.
    _mediation->OnImpression.SafeInvoke({info.AdNetwork, info.InstanceName, info.AdUnit, std::nullopt});
}

// Reports the close and, right after it, that the next one is ready. Callers clear their flag
// first, so that the readiness methods already agree with this notification.
void EditorAds::Closed(bool interstitial) {
    if (!_mediation) return;
    const AdInfo info = Info(interstitial ? "interstitial" : "rewarded_video");
    (interstitial ? _mediation->OnInterstitialClosed : _mediation->OnRewardedClosed).SafeInvoke(info);
    (interstitial ? _mediation->OnInterstitialReady : _mediation->OnRewardedReady).SafeInvoke(info);
}

void EditorAds::Update() {
    Refresh();
    if (OnScreen()) KeepFocus();
}

void EditorAds::KeepFocus() {
    // This component is kept across scenes, so the remembered event system may be gone; it is then
    // looked up again. If none is found, the next frame tries once more.
    if (_eventSystem.expired()) {
        Platform::EventSystem* found = GetEngine().FindComponent<Platform::EventSystem>();
        if (!found) return;
        _eventSystem = found->HandleAs<Platform::EventSystem>();
    }
    Platform::Node* box = _box.Get();
    // Takes the focus back from whatever was selected behind the box, and leaves the selection
    // alone when it is already right.
    if (box && _eventSystem->Selected() != box) _eventSystem->SetSelected(box);
}

void EditorAds::Refresh() {
    Platform::Node* canvasNode = _canvasNode.Get();
    if (!canvasNode) return;
    // The banner and the box share the canvas, so it stays active while either is wanted.
    canvasNode->SetActive(OnScreen() || _bannerShown);
    if (Platform::Node* box = _box.Get()) box->SetActive(OnScreen());
    if (Platform::Node* skip = _skip.Get()) skip->SetActive(_rewarded);
    if (Platform::Node* banner = _banner.Get()) banner->SetActive(_bannerShown);
    // With neither flag set this picks "Rewarded", which is not seen because the box is inactive.
    if (Platform::Text* label = _label.Get()) label->SetString(_interstitial ? "Interstitial" : "Rewarded");
    Layout();
}

void EditorAds::Layout() {
    const Platform::Canvas* canvas = _canvasNode ? _canvasNode->GetComponent<Platform::Canvas>() : nullptr;
    if (!canvas) return;
    Platform::Engine& engine = GetEngine();
    const glm::vec2 screen = engine.input().ScreenSize();
    const float scale = canvas->ScaleFactor();
    // Everything below is measured in screen pixels from the bottom left, then turned into canvas units.
    auto place = [scale](Platform::UiRect* rect, glm::vec2 min, glm::vec2 size) {
        // A handle whose target is gone gives null and is passed over.
        if (rect) rect->Place({0.0f, 0.0f}, min / scale, size / scale);
    };
    const float width = screen.x;
    const float height = screen.y;
    // The strip's top edge lies at three quarters of the height. On a 1080 x 1920 screen it spans
    // 1340 to 1440 pixels; at a scale of 2 that becomes a bottom of 670 and a height of 50 canvas
    // units.
    place(_labelRect.Get(), {0.0f, height * 0.75f - 100.0f}, {width, 100.0f});
    place(_completeRect.Get(), {width * 0.25f, 100.0f}, {width * 0.5f, 100.0f});
    // Skip spans 250 to 350 pixels, above Complete at 100 to 200. On a 1080-pixel-wide screen both
    // run from 270 to 810.
    place(_skipRect.Get(), {width * 0.25f, 250.0f}, {width * 0.5f, 100.0f});
    const float dpi = engine.input().Dpi();
    // At 480 dots per inch the banner is 50 * 480 / 160 = 150 pixels high.
    place(_bannerRect.Get(), {0.0f, 0.0f}, {width, kBannerHeightDp * dpi / 160.0f});

    // On a 960-pixel-high screen the label is 82 * 960 / 1920 = 41 pixels, or 20.5 canvas units at
    // a scale of 2.
    if (Platform::Text* label = _label.Get()) label->SetFontSize(82.0f * height / 1920.0f / scale);
    for (Platform::Text* text : {_completeText.Get(), _skipText.Get()})
        if (text) text->SetFontSize(64.0f * height / 1920.0f / scale);
}

}  // namespace Helpers::Ads

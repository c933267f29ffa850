/*
 * Assembles the run's services and the opening screen, then connects the two. Build looks for the
 * project context first; if there is none, it creates one, runs the installers in a fixed order
 * and afterwards runs the wiring functions they queued. Installers make objects straight away and
 * put links between services into Wire, so a link can name a service that is installed later.
 * BuildScreen then lays out the canvas and returns its view, which receives the services through
 * OnInject. Services the view cannot do without are fetched with Get, optional ones with Find,
 * which may yield null.
 */
#include "game/flow/OpeningScene.h"

#include <glm/vec4.hpp>

#include "framework/ads/AdManager.h"
#include "framework/ads/AdMediationEvents.h"
#include "framework/ads/EditorAds.h"
#include "framework/ads/InternetConnection.h"
#include "framework/ads/ScriptedAdProvider.h"
#include "framework/analytics/AnalyticsJournal.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/AnalyticsServiceHelper.h"
#include "framework/analytics/ServiceSettings.h"
#include "framework/audio/AudioManager.h"
#include "framework/camera/OrvoCameraController.h"
#include "framework/haptics/HapticManager.h"
#include "framework/notifications/InfoText.h"
#include "framework/notifications/NotificationManager.h"
#include "framework/scenes/Composition.h"
#include "framework/scenes/OrvoSceneManager.h"
#include "framework/scenes/ServiceContext.h"
#include "framework/scenes/TransitionCanvas.h"
#include "framework/ui/ButtonBase.h"
#include "framework/ui/UiBuild.h"
#include "game/config/GameConfigManager.h"
#include "game/flow/AnalyticsStarter.h"
#include "game/flow/BuildInfo.h"
#include "game/flow/FeedbackInstaller.h"
#include "game/flow/OpeningView.h"
#include "game/flow/SaveRetry.h"
#include "game/ui/popups/PopupLook.h"
#include "game/ui/popups/update/UpdatePopup.h"
#include "game/user/SettingsManager.h"
#include "game/user/UserDataManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Game::Flow {

using Helpers::OrvoScenes::Composition;
using Helpers::OrvoScenes::ServiceContext;
using Helpers::OrvoScenes::TransitionCanvas;
using Platform::Node;
using namespace Helpers::UI::UiBuild;

namespace {

// The opening scene's contents, on the 1080 x 1920 reference canvas.
constexpr glm::vec4 kSkyColor{0.33f, 0.62f, 0.88f, 1.0f};
constexpr glm::vec4 kBarBackColor{0.10f, 0.20f, 0.35f, 1.0f};
constexpr glm::vec4 kBarColor{1.0f, 0.78f, 0.20f, 1.0f};
constexpr glm::vec4 kPanelColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kDarkTextColor{0.12f, 0.15f, 0.20f, 1.0f};
constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
// Far above kOpeningSortOrder, so the black cover and the opening canvas never share an order.
constexpr int kTransitionSortOrder = 1000;
constexpr int kOpeningSortOrder = 0;
// Seconds of game time between two looks at the device's connectivity.
constexpr float kInternetCheckSeconds = 5.0f;

// A text over the whole of its parent, on a child of its own.
Platform::Text& AddFullLabel(Node& parent, const char* name, std::string text, float size, const glm::vec4& color) {
    // The label has a node of its own, so it can fill the parent's rectangle without touching the
    // parent's own placement.
    Node& node = parent.CreateChild(name);
    node.AddComponent<Platform::UiRect>().Stretch();
    return AddLabel(node, std::move(text), size, color);
}

void InstallTransitionCanvas(Composition& composition) {
    Node& node = composition.engine().CreateNode("TransitionCanvas");
    auto& canvas = node.AddComponent<Platform::Canvas>();
    canvas.SetSortOrder(kTransitionSortOrder);
    Node& cover = node.CreateChild("Cover");
    cover.AddComponent<Platform::UiRect>().Stretch();
    AddImage(cover, kBlack);
    // The component belongs to its node; the registry hands back a reference to it, which the
    // wiring below uses once every installer has run.
    auto& transition = composition.services().AddComponent(node.AddComponent<TransitionCanvas>());
    composition.Wire([&transition] { transition.OnInject(); });
}

void InstallInternetConnection(Composition& composition) {
    Node& node = composition.engine().CreateNode("InternetConnection");
    // The service must outlast the opening scene, which the game scene replaces, so its node must
    // not go with that scene.
    node.KeepAcrossScenes();
    composition.services().AddComponent(node.AddComponent<Helpers::Ads::InternetConnection>(kInternetCheckSeconds));
}

Helpers::Analytics::ServiceEnvironment EnvironmentOf(Platform::Engine& engine) {
    // The two enumerations share their numbers.
    return static_cast<Helpers::Analytics::ServiceEnvironment>(BuildInfo::Current(engine).BuildEnvironment);
}

// Makes the parts in order of need: the manager takes the journal and the attribution tokens, and
// the helper takes the journal and the mediation events, so those come first.
void InstallAnalytics(Composition& composition) {
    Platform::Engine& engine = composition.engine();
    auto& services = composition.services();
    const auto& settings = services.Emplace<Helpers::Analytics::ServiceSettings>(
        Helpers::Analytics::ServiceSettings::Load(engine.resources()));
    // Also fetched by InstallAdProvider, which therefore has to run after this installer.
    auto& mediation = services.Emplace<Helpers::Ads::AdMediationEvents>();
    auto& journal = services.Emplace<Helpers::Analytics::AnalyticsJournal>(
        engine.storage().PathOf(Helpers::Analytics::AnalyticsJournal::kFileName), engine.time());
    services.Emplace<Helpers::Analytics::AnalyticsManager>(journal, settings.AttributionTokens);
    auto& helper =
        services.Emplace<Helpers::Analytics::AnalyticsServiceHelper>(engine, journal, mediation, EnvironmentOf(engine));
    // Started on the run's first frame, from a node that lives as long as the services.
    Node& starter = engine.CreateNode("AnalyticsStarter");
    starter.KeepAcrossScenes();
    // The starter holds on to the helper made above, so the helper must be there before this line.
    starter.AddComponent<AnalyticsStarter>(helper);
}

// Registers exactly one of two ad providers. The scripted one is a plain service, the other a
// component on a kept node; Build later finds out which one exists by looking both up. Both report
// to the same mediation events, which InstallAnalytics must have made already.
void InstallAdProvider(Composition& composition, GameOptions::AdProviderKind kind) {
    auto& services = composition.services();
    auto& mediation = services.Get<Helpers::Ads::AdMediationEvents>();
    if (kind == GameOptions::AdProviderKind::Scripted) {
        services.Emplace<Helpers::Ads::ScriptedAdProvider>(composition.engine(), &mediation);
        return;
    }
    Node& node = composition.engine().CreateNode("EditorAds");
    node.KeepAcrossScenes();
    services.AddComponent(node.AddComponent<Helpers::Ads::EditorAds>(&mediation));
}

// The manager learns only about connectivity here. Its provider, settings and user id follow in
// OpeningView::InitializeAds, after the configuration and the player's data are loaded.
// InstallInternetConnection has to run earlier, since the lookup happens now and not in the
// wiring.
void InstallAds(Composition& composition) {
    auto& services = composition.services();
    // Made after its provider, so that it lets go of the provider before the provider goes.
    services.Emplace<Helpers::Ads::AdManager>(composition.engine(), services.Find<Helpers::Ads::InternetConnection>());
}

void InstallGameConfig(Composition& composition, const Helpers::Config::IRemoteConfig& remoteConfig) {
    composition.services().Emplace<Game::Config::GameConfigManager>(composition.engine(), remoteConfig);
}

void InstallUserData(Composition& composition) {
    auto& services = composition.services();
    auto& user = services.Emplace<Helpers::User::UserDataManager>(composition.engine());
    composition.engine().CreateNode("SaveRetry").AddComponent<SaveRetry>(user);
    // Fills the hooks of the user data with functions, so that class need not know the notice text
    // or the analytics. A hook whose service is missing is left as it was.
    composition.Wire([&services, &user] {
        // The player hears of a failing disk once; the log tells every attempt.
        if (auto* info = services.Find<Helpers::Notifications::InfoText>()) {
            // Holds a handle, not a pointer: a save can fail after the text component is gone, and
            // the notice is then skipped.
            user.OnSaveFailed = [handle = info->HandleAs<Helpers::Notifications::InfoText>()](const std::string&) {
                if (auto* text = handle.Get()) text->Show(Helpers::Notifications::InfoText::Type::SaveFailed);
            };
        }
        auto* analytics = services.Find<Helpers::Analytics::AnalyticsManager>();
        // Ends the wiring early, so the two report hooks below are set together or not at all.
        if (!analytics) return;
        user.ReportLevelCompleted = [analytics](int32_t level) { analytics->LevelCompleted(level); };
        user.ReportLevelStarted = [analytics](int32_t level) { analytics->LevelStarted(level); };
    });
}

// Gives the settings their reach as a set of functions, each present only if the service behind it
// was found. With haptics but no notification manager, for example, SetHapticsActive is set and
// the three notification functions stay empty.
void InstallSettings(Composition& composition) {
    auto& services = composition.services();
    auto& settings = services.Emplace<Game::User::SettingsManager>(composition.engine().storage());
    composition.Wire([&services, &settings] {
        Game::User::SettingsManager::Services reached;
        if (auto* haptics = services.Find<Helpers::Haptic::HapticManager>()) {
            // The haptic manager is a component and can be destroyed with its node, so each call
            // asks the handle again and does nothing if it is gone.
            reached.SetHapticsActive = [handle = haptics->HandleAs<Helpers::Haptic::HapticManager>()](bool active) {
                if (auto* manager = handle.Get()) manager->SetHapticsActive(active);
            };
        }
        if (auto* notifications = services.Find<Helpers::Notifications::NotificationManager>()) {
            // These three hold the plain pointer, so the notification manager must live at least
            // as long as the settings that call them.
            reached.EnableNotification = [notifications] { notifications->EnableNotification(); };
            reached.DisableNotification = [notifications] { notifications->DisableNotification(); };
            reached.RequestPermissionForIos = [notifications](std::function<void(bool)> answer) {
                // The callback is moved on, as it is used once here; the notification manager then
                // owns the answer.
                notifications->RequestPermissionForIos(std::move(answer));
            };
        }
        settings.OnInject(std::move(reached));
    });
}

void InstallHaptics(Composition& composition, Platform::HapticsLibrary& library) {
    Node& node = composition.engine().CreateNode("HapticManager");
    node.KeepAcrossScenes();
    composition.services().AddComponent(node.AddComponent<Helpers::Haptic::HapticManager>(library));
}

void InstallCameraController(Composition& composition) {
    // Registers a factory instead of an object. It captures the engine itself and not the
    // composition, because the composition is a local of Build and ends long before a late request
    // might call the factory.
    composition.services().AddLazy<Helpers::OrvoCameraSystem::OrvoCameraController>([&engine = composition.engine()] {
        return std::make_unique<Helpers::OrvoCameraSystem::OrvoCameraController>(engine);
    });
}

void InstallSceneLoader(Composition& composition) {
    composition.services().Emplace<Helpers::OrvoScenes::OrvoSceneManager>(composition.engine());
}

}  // namespace

void OpeningScene::Build(Platform::Engine& engine, Platform::Scene& scene, const Inputs& inputs) {
    engine.SetTargetFrameRate(60);

    // A context that is already there means the opening scene ran before in this run; all
    // installers are then skipped, so no service is made twice.
    ServiceContext* project = ServiceContext::FindProject(engine);
    if (!project) {
        Node& node = engine.CreateNode("ProjectContext");
        // Kept because it holds the services; losing it with the scene would take them along and
        // make the next visit start over.
        node.KeepAcrossScenes();
        project = &node.AddComponent<ServiceContext>();
        Composition composition(engine, scene, project->Services());
        InstallProjectServices(composition, inputs);
        // Has to follow the last installer: the queued functions look up services by type, and one
        // that is not installed yet would be taken for missing.
        composition.RunWiring();
    }

    OpeningView& view = BuildScreen(engine);
    auto& services = project->Services();
    // These three are references in the view's services, so they must exist; every lookup below
    // may leave its member null.
    OpeningView::Services reached(services.Get<Helpers::User::UserDataManager>(),
                                  services.Get<Game::Config::GameConfigManager>(),
                                  services.Get<Game::User::SettingsManager>());
    reached.transitionCanvas = services.Find<TransitionCanvas>();
    reached.adManager = services.Find<Helpers::Ads::AdManager>();
    // The provider on a scene node comes with a lifetime token, because its node could be
    // destroyed while the ad manager still points to it. The scripted provider belongs to the
    // services themselves, so its token stays at its default.
    if (auto* simulated = services.Find<Helpers::Ads::EditorAds>()) {
        reached.adProvider = simulated;
        reached.adProviderLife = simulated->Lifetime();
    } else {
        reached.adProvider = services.Find<Helpers::Ads::ScriptedAdProvider>();
    }
    if (const auto* settings = services.Find<Helpers::Analytics::ServiceSettings>())
        reached.adAppKey = settings->AdMediationAppKey;
    reached.notificationManager = services.Find<Helpers::Notifications::NotificationManager>();
    reached.audioManager = services.Find<Helpers::Audio::AudioManager>();
    // Must come before the view's Start, which launches the boot routine that uses these
    // references.
    view.OnInject(reached);
}

// The order matters where an installer looks something up at once: the analytics come before the
// ad provider, which needs the mediation events, and the internet connection comes before the ads.
// Links made through Wire do not depend on it.
void OpeningScene::InstallProjectServices(Composition& composition, const Inputs& inputs) {
    InstallTransitionCanvas(composition);
    InstallInternetConnection(composition);
    InstallInfoText(composition);
    // With no output there is nothing to register; Build then finds a null audio manager and the
    // boot passes over the sound.
    if (inputs.audioOutput) InstallAudio(composition, *inputs.audioOutput);
    InstallAnalytics(composition);
    InstallAdProvider(composition, inputs.adProvider);
    InstallGameConfig(composition, inputs.remoteConfig);
    InstallUserData(composition);
    InstallAds(composition);
    InstallNotifications(composition);
    InstallHaptics(composition, inputs.hapticsLibrary);
    InstallSceneLoader(composition);
    InstallCameraController(composition);
    // After the services its switches reach.
    InstallSettings(composition);
}

OpeningView& OpeningScene::BuildScreen(Platform::Engine& engine) {
    engine.CreateNode("EventSystem").AddComponent<Platform::EventSystem>();

    Node& root = engine.CreateNode("OpeningCanvas");
    root.AddComponent<Platform::Canvas>().SetSortOrder(kOpeningSortOrder);

    Node& background = root.CreateChild("Background");
    background.AddComponent<Platform::UiRect>().Stretch();
    AddImage(background, kSkyColor);

    Node& title = root.CreateChild("Title");
    // The width of 1000 leaves 80 of the canvas's 1080 units free for the sides.
    Place(title, {0.5f, 0.62f}, {0.0f, 0.0f}, {1000.0f, 240.0f});
    AddFullLabel(title, "Label", "Flyways", 150.0f, glm::vec4(1.0f));

    Node& barBack = root.CreateChild("LoadingBarBack");
    Place(barBack, {0.5f, 0.22f}, {0.0f, 0.0f}, {800.0f, 48.0f});
    AddImage(barBack, kBarBackColor);
    Node& barNode = barBack.CreateChild("LoadingBar");
    // An inset of 6 on each side leaves a bar of 788 x 36 inside the 800 x 48 back.
    barNode.AddComponent<Platform::UiRect>().Stretch({6.0f, 6.0f}, {6.0f, 6.0f});
    auto& loadingBar = AddImage(barNode, kBarColor);
    // The bar keeps its full rectangle and shows progress by its fill, from 0 for empty to 1 for
    // full; OpeningView moves that value.
    loadingBar.SetFillMethod(Platform::FillMethod::Horizontal);
    loadingBar.SetFillAmount(0.0f);

    Node& buildInfo = root.CreateChild("BuildInfoText");
    Place(buildInfo, {0.5f, 0.0f}, {0.0f, 60.0f}, {1000.0f, 60.0f});
    // Left without a string here; the view writes the build's display form when it starts.
    auto& buildInfoText = buildInfo.AddComponent<Platform::Text>();
    buildInfoText.SetFontSize(32.0f);

    // The update notice waits hidden until the boot asks for it. It wears the look of every dialog.
    using Game::UI::PopupLook;
    Node& popupNode = root.CreateChild("UpdatePopup");
    popupNode.AddComponent<Platform::UiRect>().Stretch();
    auto& dimmer = PopupLook::Dimmer(popupNode);
    Node& dialog = PopupLook::Card(popupNode, "Dialog", {900.0f, 760.0f});
    PopupLook::Heading(dialog, "Update available");
    PopupLook::Line(dialog, "Message", "A new version of Flyways is in the store.", 250.0f, 44.0f);
    auto& updateButton = PopupLook::Button(dialog, "UpdateButton", "Update", {0.0f, -100.0f}, {600.0f, 140.0f},
                                           PopupLook::ButtonStyle::Primary);
    auto& laterButton = PopupLook::Button(dialog, "LaterButton", "Later", {0.0f, -270.0f}, {600.0f, 120.0f},
                                          PopupLook::ButtonStyle::Secondary);
    // Takes the later button before the update button. Both have the same type, so swapping them
    // would compile and exchange what they do.
    auto& updatePopup = popupNode.AddComponent<Game::UI::UpdatePopup>(laterButton, updateButton, dimmer, dialog);
    popupNode.SetActive(false);

    // What a boot that cannot go on says, over everything else.
    Node& problem = root.CreateChild("ProblemMessage");
    Place(problem, {0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 900.0f});
    AddImage(problem, kPanelColor);
    // The text must stay a direct child of the panel: OpeningView::Stop shows the message by
    // activating the text's parent. An inset of 40 on each side leaves 880 x 820 of the panel's
    // 960 x 900 for it.
    Node& problemLabel = problem.CreateChild("Message");
    problemLabel.AddComponent<Platform::UiRect>().Stretch({40.0f, 40.0f}, {40.0f, 40.0f});
    auto& problemText = problemLabel.AddComponent<Platform::Text>();
    problemText.SetFontSize(44.0f);
    problemText.SetColor(kDarkTextColor);
    // Hidden until Stop finds its parent through the text, so a normal boot never shows the panel.
    problem.SetActive(false);

    // The view gets only its widgets here; its services follow through OnInject, once Build has
    // collected them.
    return root.AddComponent<OpeningView>(updatePopup, loadingBar, buildInfoText, problemText);
}

}  // namespace Game::Flow

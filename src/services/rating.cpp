// Asking for a rating. A pleased player is sent to the store, and anyone else to our mailbox.

#include "core/flow/public_next_level.h"
#include "core/game_manager.h"
#include "core/progress/load_save.h"
#include "services/addresses.h"

namespace game {
namespace {

// The stars given; 0 until then.
constexpr std::string_view kGameRated = "GameRated";

// Sending stays off until a star is pressed. StarPress records the choice, SendPress picks the
// page to open by it, and Close sets the animator's "Hide" without destroying the object itself.
class RatePanel final : public Component {
public:
    struct Star {
        Ref<Object> glow, filling;

        static void Describe(Schema<Star>& s) {
            s.Field("glow", &Star::glow).Required();
            s.Field("filling", &Star::filling).Required();
        }
    };

    Ref<Animator> animator;
    std::vector<Star> stars;
    Ref<Button> sendButton;

    static void Describe(Schema<RatePanel>& s) {
        s.Field("animator", &RatePanel::animator).Required();
        s.Field("stars", &RatePanel::stars);
        s.Field("sendButton", &RatePanel::sendButton).Required();
        s.Hook("StarPress", &RatePanel::StarPress);
        s.Hook("SendPress", &RatePanel::SendPress);
        s.Hook("Close", &RatePanel::Close);
    }

    static std::string MyEscapeURL(std::string_view text) { return Sharing::EscapeUrl(text); }

    // `ind` counts from 0 and lights every star up to it: 2 lights the first three. Pressing
    // another star replaces the choice, so a rating can still be lowered before it is sent.
    void StarPress(int ind) {
        for (int i = 0; i < std::ssize(stars); ++i) {
            stars[i].filling->SetActive(i <= ind);
            stars[i].glow->SetActive(i <= ind);
        }
        immersion = ind;
        sendButton->interactable = true;
    }

    // A rating counts once its page or mail has opened: otherwise the player is asked again.
    void SendPress() {
        // Counted from 1, because a stored 0 means not rated. Index 3 gives 4 and opens the store;
        // index 2 gives 3 and opens a mail.
        const int given = immersion + 1;
        if (Sharing::Get().OpenUrl(given >= kPleasedStars ? ConfiguredAddress("store") : FeedbackMail()))
            LoadSave::SaveInt(kGameRated, given);
        Close();
    }

    void Close() { animator->SetBool("Hide", true); }

private:
    static constexpr int kPleasedStars = 4;

    static std::string FeedbackMail() {
        // The subject holds spaces, which a mailto link cannot carry raw, so it is escaped; the
        // addresses go in as configured.
        return format("mailto:{}?cc={}&subject={}&body=", ConfiguredAddress("support"),
                      ConfiguredAddress("copy"), MyEscapeURL("CALVORINTH (GooglePlay) Feedback"));
    }

    // With no star chosen the rating would come out as 0, which reads as not rated.
    void OnFirstFrame() override { sendButton->interactable = false; }

    int immersion = -1;  // the index of the chosen star
};

class RequestStoreReview final : public Component {
public:
    static void Describe(Schema<RequestStoreReview>& s) {
        s.Hook("RequestStoreReview_", &RequestStoreReview::RequestStoreReview_);
    }

    void RequestStoreReview_() {
        // Closing the panel without sending leaves the 0 in place, so the next request shows a
        // panel again; a saved rating stops further ones.
        if (LoadSave::LoadInt(kGameRated) == 0) Asset<Prefab>::Named("Prefabs/RateCanvas")->Create();
    }
};

// Asks whenever an event is raised.
class ReviewCue : public Component {
public:
    Ref<RequestStoreReview> requestStoreReview;

    static void Describe(Schema<ReviewCue>& s) {
        s.Field("requestStoreReview", &ReviewCue::requestStoreReview).Required();
    }

protected:
    void AskAt(Event<>& event) {
        Listen(event, [this] { requestStoreReview->RequestStoreReview_(); });
    }
};

class RequestStoreReviewOnWin final : public ReviewCue {
public:
    // Takes over the base's schema, which is where requestStoreReview is described.
    static void Describe(Schema<RequestStoreReviewOnWin>& s) { s.Inherit<ReviewCue>(); }

private:
    void OnEnable() override { AskAt(GameManager::WinEvent); }
};

// Asks on moving to the next level rather than at the win; in both cases the stored rating decides
// whether a panel appears.
class RequestStoreReviewOnNextLevel final : public ReviewCue {
public:
    static void Describe(Schema<RequestStoreReviewOnNextLevel>& s) { s.Inherit<ReviewCue>(); }

private:
    void OnEnable() override { AskAt(PublicNextLevel::NextLevelEvent); }
};

// A store's own prompt is never shown; the wish for one is only logged.
struct iOSReviewRequest {
    static void Request() { LogLine("iOSReviewRequest"); }
};

class StartRequestReview final : public Component {
    void OnFirstFrame() override { iOSReviewRequest::Request(); }
};

// ReviewCue is left out: it only serves as a base, and its two subclasses are registered
// themselves.
const Registered<RatePanel, RequestStoreReview, RequestStoreReviewOnWin, RequestStoreReviewOnNextLevel,
                 StartRequestReview>
    types;

}  // namespace
}  // namespace game

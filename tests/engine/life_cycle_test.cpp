/*
 * Components named Witness write each life cycle call they get into a shared diary, and the tests
 * compare its lines with the exact order expected. A line is the object's name and the call, so "B
 * first" means B got its OnFirstFrame. The fields onEnable and onShout hold actions from the scene
 * text, which lets a test change the scene in the middle of a callback. Taking the diary also
 * empties it, so each check covers just what happened since the last one.
 */
#include "support/stage.h"

namespace test {
namespace {

using testing::ElementsAre;

struct Diary {
    std::vector<std::string> lines;
};

// Swaps in an empty list, which is why some tests call this merely to drop the lines of their
// setup.
std::vector<std::string> TakeDiary() { return std::exchange(Shared<Diary>().lines, {}); }

// Writes down every call it gets.
class Witness : public Component {
public:
    static inline Event<int, std::string> Shout;

    Ref<Object> other;
    Action onEnable;
    Action onShout;
    int described = 0;
    // Left out of Describe on purpose of comparison: a copy takes over described but starts with
    // this at 0.
    int hidden = 0;

    static void Describe(Schema<Witness>& s) {
        s.Field("other", &Witness::other);
        s.Field("onEnable", &Witness::onEnable);
        s.Field("onShout", &Witness::onShout);
        s.Field("described", &Witness::described);
    }

private:
    void Note(std::string_view call) const {
        Shared<Diary>().lines.push_back(format("{} {}", Self().Name(), call));
    }
    void Hear(const std::string& word) {
        Note(word);
        onShout();
    }

    void OnCreate() override { Note("create"); }
    // The action runs before Listen, so an object that hides itself in onEnable subscribes when it
    // is already disabled. It must still hear nothing, which the test with the early Shout checks.
    void OnEnable() override {
        Note("enable");
        onEnable();
        Listen(Shout, &Witness::Hear);
    }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnSceneLoaded() override { Note("loaded"); }
};

class ChiefWitness final : public Witness {
public:
    static void Describe(Schema<ChiefWitness>& s) {
        s.Inherit<Witness>();
        // Puts this type ahead of plain witnesses in each pass, so B comes before A although the
        // scene lists A first.
        s.GoesFirst();
    }
};

const Registered<Witness, ChiefWitness> types;

TEST(LifeCycle, EverythingIsEnabledBeforeAnyFirstFrameAndHiddenObjectsWait) {
    Stage stage("children: {A: {Witness: }, B: {ChiefWitness: }, C: {active: false, Witness: }}");
    stage.Frames();
    EXPECT_THAT(TakeDiary(), ElementsAre("B create", "A create", "B enable", "A enable", "B first", "A first",
                                         "B frame", "A frame"));

    // These three calls take effect at once, before the next frame. A is not new, so it gets no
    // second "first", whereas C was never active and is only now created.
    stage["A"].Reshow();
    stage["B"].SetActive(false);
    stage["C"].SetActive(true);
    stage.Frames();
    EXPECT_THAT(TakeDiary(), ElementsAre("A disable", "A enable", "B disable", "C create", "C enable",
                                         "C first", "A frame", "C frame"));
}

TEST(LifeCycle, AnObjectThatHidesItselfWhileWakingEndsUpQuiet) {
    Stage stage("children: {A: {Witness: {onEnable: active = false}, children: {B: {Witness: }}}}");
    Witness::Shout.Raise(1, "shout");
    stage.Frames();
    EXPECT_THAT(TakeDiary(), ElementsAre("A create", "B create", "A enable", "A disable"));
    // B was created with its parent but never enabled, since A hid first. Its own flag stays true
    // while the inherited state is off.
    EXPECT_TRUE(stage["A/B"].IsOwnActive());
    EXPECT_FALSE(stage["A/B"].IsActive());
}

TEST(LifeCycle, DestructionIsDeferredDelayedAndRepeatable) {
    Stage stage("children: {A: {Witness: }, B: }");
    const Ref<Object> a = stage["A"];
    const Ref<Object> b = stage["B"];
    // Destruction waits for the end of the frame, so A still gets its first frame and its OnFrame.
    // Asking twice gives one "destroy".
    a->Destroy();
    a->Destroy();
    b->Destroy(0.5f);
    TakeDiary();
    stage.Frames();
    EXPECT_THAT(TakeDiary(), ElementsAre("A first", "A frame", "A disable", "A destroy"));
    // A new object made after A is gone must not bring the old reference back to life.
    Object::Create("Newcomer");
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    stage.Wait(0.5f);
    EXPECT_FALSE(b);
}

TEST(LifeCycle, ACopyTakesCurrentFieldsAndRemapsOnlyInnerReferences) {
    Stage stage(R"(
children:
  Outside:
  A:
    Witness: {other: Inner, onShout: Inner.active = false}
    children: {Inner: {Witness: {other: Outside}}}
)");
    auto& original = stage.Get<Witness>("A");
    original.described = original.hidden = 7;
    Object& copy = stage["A"].Copy();
    auto& twin = *copy.Get<Witness>();
    EXPECT_EQ(twin.described, 7);
    EXPECT_EQ(twin.hidden, 0);
    // Inner lies within the copied tree, so the reference moves to the copy's own Inner. Outside
    // does not, so the next check finds the original object. The target of the onShout action
    // follows the same rule.
    EXPECT_EQ(twin.other, copy.Find("Inner"));
    EXPECT_EQ(twin.other->Get<Witness>()->other, &stage["Outside"]);
    twin.onShout();
    EXPECT_FALSE(twin.other->IsActive());
    EXPECT_TRUE(original.other->IsActive());
}

TEST(LifeCycle, ReparentingKeepsTheWorldPose) {
    Stage stage(
        "children: {A: {position: [1, 2, 3], rotation: 30, scale: 2}, B: {position: [5, 0], rotation: [0, "
        "40, 90], scale: 4}}");
    stage["A"].SetParent(&stage["B"]);
    EXPECT_LT(Distance(stage["B/A"].Position(), Vec3(1, 2, 3)), 1e-4f);
    EXPECT_NEAR(DeltaAngle(stage["B/A"].Euler().z, 30), 0, 1e-3f);
    // The world scale of 2 under a parent scaled by 4 leaves a local scale of 0.5.
    EXPECT_LT(Distance(stage["B/A"].LocalScale(), Vec3(0.5f)), 1e-4f);
}

TEST(Events, ARaiseCallsASnapshotButSkipsTheDestroyed) {
    Stage stage(R"(
children:
  A: {Witness: {onShout: [B.active = false, Late.active = true]}}
  B: {Witness: }
  C: {Witness: }
  Late: {active: false, Witness: }
)");
    const Connection killer = Witness::Shout.Connect([&](int number) {
        if (number == 1) stage["C"].DestroyNow();
    });
    // Hiding and showing C makes it listen anew, which puts it behind killer in the calling order:
    // A, B, killer, C. In the first raise B is still called although A has just disabled it, Late
    // is not called because it joined after the start, and C is destroyed before its turn. The
    // second raise finds only A and Late listening.
    stage["C"].Reshow();
    TakeDiary();
    Witness::Shout.Raise(1, "one");
    Witness::Shout.Raise(2, "two");
    EXPECT_THAT(TakeDiary(), ElementsAre("A one", "B disable", "Late create", "Late enable", "B one",
                                         "C disable", "C destroy", "A two", "Late two"));
}

TEST(SceneLoads, AreDeferredKeepPersistentObjectsAndSurviveBadRequests) {
    Stage stage;
    stage.AddFile("scenes",
                  "scenes: {One: {children: {A: {Witness: }, Keep: {Witness: }}}, Two: {children: {B: }}, "
                  "Three: not made}");
    stage.Load("One");
    stage["Keep"].Persist();
    stage.Frames();
    Scenes::Load(0);
    // The later request replaces the one before it, and the active scene stays the same until the
    // next frame has run.
    Scenes::Load("Two");
    EXPECT_EQ(Scenes::ActiveName(), "One");
    TakeDiary();
    stage.Frames();
    EXPECT_THAT(TakeDiary(), ElementsAre("A frame", "Keep frame", "A disable", "A destroy", "Keep loaded"));

    // Index 2 names a scene whose content cannot be made, while 3 and -1 lie outside the list. The
    // active index stays 1 in each case, though the old B is gone.
    for (const int bad : {2, 3, -1}) {
        const Ref<Object> old = stage["B"];
        Scenes::Load(bad);
        stage.Frames();
        EXPECT_EQ(Scenes::ActiveIndex(), 1);
        EXPECT_FALSE(old);
    }

    const auto loading = Scenes::LoadAsync(0);
    // Holds the load at kReady, however many frames pass, until the flag is set again; the next
    // frame then completes it.
    loading->mayActivate = false;
    stage.Frames(5);
    EXPECT_EQ(loading->progress, SceneLoading::kReady);
    loading->mayActivate = true;
    stage.Frames();
    EXPECT_TRUE(loading->IsDone());
    EXPECT_EQ(Scenes::ActiveIndex(), 0);
}

}  // namespace
}  // namespace test

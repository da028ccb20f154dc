/*
 * Drives the game by script and checks what comes of it: waits, taps, prints, pictures and
 * recordings, the check of the data files, the journal of stored values, settings kept between
 * runs and the listing of component types. The fixture lays a temporary folder over the real data,
 * so a test writes just the files it wants to change or spoil. A drive::Session is built from the
 * options, started where play is needed and given a script through Play, while Check builds a
 * session of its own. Both come back as one string through Outcome.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "drive/script.h"
#include "drive/survey.h"
#include "engine/graphics/filtering.h"
#include "hand/failure.h"
#include "support/folders.h"
#include "support/stage.h"

namespace test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// Has no behaviour of its own. It stands inside an animator's state, so a listing of types that
// finds it must have looked into the state machine and not just at the components.
struct Herald final : StateBehaviour {
    static void Describe(Schema<Herald>&) {}
};

// Stores a value as the scene goes, as the game does when it shuts down in a level.
struct Keepsake final : Component {
    static void Describe(Schema<Keepsake>&) {}
    void OnDestroy() override { Preferences::SetInt("Farewell", 1); }
};
// Talks as it starts, as story scenes do.
struct Chatter final : Component {
    static void Describe(Schema<Chatter>&) {}
    void OnFirstFrame() override { Log("a line of the story"); }
};
// Names an object, so that a search for it can fail.
struct Pointer final : Component {
    Ref<Object> target;
    static void Describe(Schema<Pointer>& s) { s.Field("target", &Pointer::target); }
};
const Registered<Herald, Keepsake, Chatter, Pointer> types;

// A small game of its own, in a folder laid over the real data.
class Driver : public testing::Test {
protected:
    Driver() {
        options.dataFolders = DataFolders();
        // The temporary folder goes to the front of the list, so a file written there is taken in
        // place of the game's file of the same name, and one that is not written there still comes
        // from the game.
        options.dataFolders.insert(options.dataFolders.begin(), folder.Path());
        // Three ways to give a scene: a file, a scene written in place, and a file that is never
        // made, for a script to wait for in vain. Places in the list count from 0, so The Second
        // is scene 1.
        Write("scenes.yaml", "scenes: {First: scenes/first, The Second: {children: {}}, Later: not made}");
        Write("scenes/first.yaml", R"(
children:
  Camera: {tag: MainCamera, position: [0, 0, -10], Camera: {background: "#204060"}}
  Lamp 2: {position: [1.5, -2], Camera: {enabled: false}, Line: {points: [[0, 1], [2, 3]]}}
  Stage: {Animator: {states: {Idle: {Herald: }}}}
  Speaker: {AudioSource: {clip: test/drone, loop: true, autoplay: true}}
)");
    }

    void Write(const std::string& name, std::string_view text) {
        // Names such as scenes/cut.yaml bring their own folders. The stream is closed at the end
        // of its statement, so the file is complete when a session reads it.
        std::filesystem::create_directories((folder.Path() / name).parent_path());
        std::ofstream(folder.Path() / name) << text;
    }

    // What it printed, then why it failed.
    static std::string Outcome(const std::function<void(std::ostream&)>& command) {
        // The stream outlives the attempt, so what was printed before a failure is kept.
        // Exceptions other than drive::Failure pass through to the caller.
        std::ostringstream out;
        try {
            command(out);
        } catch (const drive::Failure& failure) {
            out << "failed " << failure.what();
        }
        return out.str();
    }

    // What check says of the data as it stands.
    std::string Check() {
        drive::Session session(options);
        return Outcome([&](std::ostream& out) { drive::CheckData(session, out); });
    }

    static std::string Play(drive::Session& session, const std::string& text) {
        std::istringstream script(text);
        return Outcome([&](std::ostream& out) { RunScript(session, script, "script", out); });
    }

    platform::TemporaryFolder folder;
    drive::Options options;
};

TEST_F(Driver, ScriptsFollowScenesOnTheSimulatedClock) {
    // At 30 frames a second, wait 2 is 60 frames, and the 3 that follow make 63. The first line
    // ends as Windows writes it, and Lamp 2 is named both bare and in quotes, which its space must
    // not break.
    options.framesPerSecond = 30;
    drive::Session session(options);
    session.Start();
    EXPECT_EQ(Play(session, "wait 2\r\nframes 3\nprint position Lamp 2\nprint field \"Lamp 2\" Line.points"),
              "1.5 -2 0\n[0 1 0, 2 3 0]\n");
    EXPECT_EQ(Time::Frame(), 63);

    Scenes::Load(1);
    EXPECT_EQ(Play(session, "until scene The Second 1\nuntil scene 1\nprint scene"), "The Second\n");

    Device::Get().Quit();
    EXPECT_EQ(Play(session, "wait 1"), "failed script:1: the game has quit");
}

TEST_F(Driver, AScriptStopsAtTheLineThatCannotBeDone) {
    drive::Session session(options);
    session.Start();
    const std::pair<std::string, std::string> kCases[] = {
        {"jump", "not 'jump'"},
        {"wait", "expected seconds"},
        {"wait nan", "not 'nan'"},
        {"wait 1 2", "unexpected '2'"},
        {"down 540 960", "expected X from 0 to 1"},
        {"up", "not down"},
        {"key F13", "no key 'F13'"},
        {"until scene Later 0.5", "no sign of 'Later' after 0.5 s"},
        {"print position Nobody", "no object 'Nobody'"},
        {"print field Speaker Camera.size", "Speaker has no Camera"},
        {"print field Camera Camera.colour", "no field 'colour'"},
        {"print field Lamp 2 Line.points.3", "no such item"},
    };
    for (const auto& [line, reason] : kCases) {
        EXPECT_THAT(Play(session, "# a comment\n\n" + line + "\nprint scene"),
                    AllOf(testing::StartsWith("failed script:3: "), HasSubstr(reason)));
    }
}

TEST_F(Driver, TakesPicturesAndRecordingsAndStartsGraphicsOnlyForAPicture) {
    const std::string picture = folder.Path() / "new/shot.png";
    const std::string sound = folder.Path() / "sound.wav";
    options.size = Resolution{200, 300};
    drive::Session session(options);
    session.Start();

    EXPECT_EQ(Play(session, format("wait 0.1\nrecord {} 0.5", sound)), "");
    // Recording sound must not bring the video system up; the picture further down is what needs
    // it.
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
    std::ifstream wave(sound, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(wave), {});
    // Half a second at 44100 frames of 4 bytes is 88200 bytes. The margin of 100 leaves room for
    // the usual 44-byte WAV header.
    EXPECT_NEAR(bytes.size(), 0.5 * 44100 * 4, 100);
    EXPECT_LT(std::ranges::count(bytes, 0), bytes.size() / 2) << "it is silent";

    EXPECT_EQ(Play(session, "shot " + picture), "");
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(IMG_Load(picture.c_str()),
                                                                    SDL_FreeSurface);
    ASSERT_TRUE(shot);
    EXPECT_EQ(std::pair(shot->w, shot->h), std::pair(200, 300));
    // The picture's first pixel shows the bare background #204060, and its three bytes come as
    // red, green and blue.
    EXPECT_THAT(std::vector(static_cast<Uint8*>(shot->pixels), static_cast<Uint8*>(shot->pixels) + 3),
                testing::ElementsAre(0x20, 0x40, 0x60));
}

TEST_F(Driver, CheckReportsEveryFilesProblemsOnce) {
    // Two scenes use the faulty prefab and none uses the unused one: the first must be reported
    // once, and the second all the same.
    Write("scenes.yaml", "scenes: {A: scenes/a, B: {children: {X: faulty}}, C: {children: {X: faulty}}}");
    Write("scenes/a.yaml", "children:\n  X: {Gizmo: }");
    Write("prefabs/faulty.yaml", "Camera:\n  size: 1\n  sighs: 2");
    Write("prefabs/unused.yaml", "base: absent");
    Write("LocalizationFiles/Runic.xml", "<Text>\n\tПривет 日本\n\tᚠ\n</Text>");
    const std::string report = Check();
    EXPECT_THAT(report, AllOf(HasSubstr("scenes/a.yaml:2: "), HasSubstr("prefabs/faulty.yaml:3: "),
                              HasSubstr("prefabs/unused.yaml:1: "), HasSubstr("Runic.xml:3: no font has 'ᚠ'"),
                              Not(HasSubstr("Runic.xml:2")), HasSubstr("failed ")));
    EXPECT_EQ(report.find("sighs"), report.rfind("sighs"));
}

// A file of the game's data with `count` lines gone from line `first` on.
std::string WithoutLines(const std::string& name, int first, int count) {
    std::ifstream file(DataFolders()[1] / name);
    std::string kept;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        if (++number < first || number >= first + count) kept += line + '\n';
    }
    return kept;
}

std::string TextOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// The first lines of a file of the game's data.
std::string Cut(const std::string& name, int lines) { return WithoutLines(name, lines + 1, 1 << 20); }

// Each was made from the game's data and passed, though play then failed.
TEST_F(Driver, CheckRefusesWhatPlayWouldTripOn) {
    constexpr std::string_view kLevel = "scenes: {11_OracleV.0.1.: scenes/oracle/level_01}";
    constexpr std::string_view kParting = "scenes: {177_Mother_Parting: scenes/mother/parting}";
    // One case keeps this camera from the word position: on. What stood before it is lost, and the
    // scene then lacks a camera tagged MainCamera.
    const std::string camera = Cut("prefabs/level/camera.yaml", 99);
    struct Case {
        // Paths inside the folder, each with the text to write there. They go over the two default
        // files, so a case that gives its own scenes.yaml or scenes/first.yaml replaces them.
        std::vector<std::pair<std::string, std::string>> files;
        std::string_view problem;
    };
    // Some of the limits, worked out: in the stacked picture the scales multiply to 20 x 20 = 400,
    // past 100. In the styled one a 10 wide picture shows a view of 5, so a stroke of 2500 comes
    // out 5000 wide. 1e39 is beyond the range of a float, and -2147483649 is one below that of a
    // 32-bit int. The Go anchored at twice the screen's height lies at 2 x 1920 - 1900 = 1940,
    // where its 200 units still reach onto the screen, but at 2900 on the taller one.
    const Case kCases[] = {
        {{{"scenes.yaml", "scenes: {Cut: scenes/cut}"}, {"scenes/cut.yaml", "# All that is left\n"}},
         "scenes/cut.yaml:1: nothing in the scene Cut leads on to another"},
        {{{"scenes.yaml", std::string(kLevel)},
          {"prefabs/interface/next_level.yaml", Cut("prefabs/interface/next_level.yaml", 5)}},
         "hud.yaml:3: InterfaceCanvas's NextLevelPanel leads nowhere"},
        {{{"scenes.yaml", std::string(kLevel)},
          {"prefabs/level/camera.yaml", camera.substr(camera.find("position:"))}},
         "level_01.yaml:2: in its first frames: the scene 11_OracleV.0.1. needs a camera tagged MainCamera"},
        {{{"scenes.yaml", std::string(kParting)},
          {"scenes/mother/parting.yaml", Cut("scenes/mother/parting.yaml", 8)}},
         "$part is not given"},
        {{{"physics.yaml", "meets: {avatar: [nowhere]}"}}, "physics.yaml:1: expected a layer"},
        {{{"physics.yaml", Cut("physics.yaml", 5)}}, "physics.yaml:4: 'near_core' is not named"},
        {{{"scenes.yaml", "scenes: {Talk: scenes/talk}"},
          {"scenes/talk.yaml", "base: story/dialogue\nvars: {done: ~}"}},
         "scenes/talk.yaml:2: an event at 0.6 has nothing to do"},
        {{{"scenes.yaml", "scenes: {First: scenes/first, Gate: scenes/start/gate}"},
          {"prefabs/services/consent.yaml", WithoutLines("prefabs/services/consent.yaml", 29, 1)}},
         "Button needs 'click', for 'Confirm' at prefabs/services/consent.yaml:25"},
        {{{"scenes.yaml",
           "scenes: {First: scenes/first, Shielded: {children: {Shield: form/sphere_shield}}}"},
          {"prefabs/form/sphere_shield.yaml", WithoutLines("prefabs/form/sphere_shield.yaml", 14, 2)}},
         "sphere_shield.yaml:12: the machine of 'Shield/Sphere', written at "
         "prefabs/form/sphere_shield.yaml:15, has "
         "no parameter 'Disable'"},
        {{{"scenes.yaml", "scenes: {7_Tutorial_Oracle: scenes/prologue/first_core}"},
          {"prefabs/tutorial/parts/next.yaml", WithoutLines("prefabs/tutorial/parts/next.yaml", 5, 2)}},
         "next.yaml:3: nothing reads $steps, which scenes/prologue/first_core.yaml:31 sets"},
        {{{"addresses.yaml", "support: help@example.org"}}, "addresses.yaml:1: 'store' is missing"},
        {{{"LocalizationFiles/Cut.xml", "<Text>\n&#0;</Text>"}}, "Cut.xml:2: '&#0;' stands for no character"},
        {{{"prefabs/named.yaml", "name: " + std::string(5000, 'N')}}, "named.yaml:1: a value longer than"},
        {{{"art/torn.svg", "<svg width=\"10\" height=\"10\">\n<path d=\"M0 0\">"}}, "art/torn.svg:2: "},
        {{{"scenes/first.yaml",
           "children: {Exit: {PublicNextLevel: , AutoNext: {PNL: .}}, "
           "Menu: {Canvas: , children: {Go: {Widget: {size: 200}, Button: /Exit/PublicNextLevel.NextLevel}, "
           "Veil: veil}}}"},
          {"prefabs/veil.yaml", "Widget: {anchor: fill}\nImage: {color: clear, touchTarget: true}"}},
         "veil.yaml:2: 'Menu/Veil' takes every touch and answers none"},
        {{{"scenes/first.yaml",
           "children:\n  Exit: {PublicNextLevel: , AutoNext: {PNL: .}}\n  Form:\n"
           "    layout: {ring: {count: 3, radius: 2}, item: }"}},
         "first.yaml:4: expected an item to place"},
        {{{"scenes/first.yaml",
           "children: {Exit: {PublicNextLevel: , AutoNext: {PNL: .}}, Form: {layout: }}"}},
         "first.yaml:1: expected a layout"},
        {{{"art/vague.svg", R"(<svg width="10" height="nan" viewBox="0 0 10 10"><circle r="5"/></svg>)"}},
         "art/vague.svg:1: expected an <svg> with"},
        {{{"scenes/first.yaml",
           "children: {Exit: {PublicNextLevel: }, Menu: {Canvas: , children: {Panel: {children: {Go: "
           "go}}}}}"},
          {"prefabs/go.yaml",
           "Widget: {size: 200,\n  at: [0, -2147483649]}\nButton: {click: /Exit/PublicNextLevel.NextLevel}"}},
         "prefabs/go.yaml:2: 'Menu/Panel/Go' leads on but lies off a 1080x1920 screen, as does every other "
         "way"},
        {{{"scenes/first.yaml",
           "children: {Exit: {PublicNextLevel: }, Menu: {Canvas: , children: {Go: {\n"
           "  Widget: {anchor: [0.5, 2, 0.5, 2], at: [0, -1900], size: 200}, "
           "Button: /Exit/PublicNextLevel.NextLevel}}}}"}},
         "scenes/first.yaml:2: 'Menu/Go' leads on but lies off a 1080x2400 screen"},
        {{{"art/vast.svg",
           "<svg width=\"10\" height=\"10\">\n<radialGradient id=\"g\" r=\"1e39\"/>\n"
           "<circle r=\"5\" fill=\"url(#g)\"/></svg>"}},
         "art/vast.svg:2: 'r' holds 1e39, beyond the 100000"},
        {{{"art/stacked.svg",
           "<svg width=\"10\" height=\"10\"><g transform=\"translate(5) scale(20)\">\n"
           "<g transform=\"matrix(0 20 20 0 0 0)\"><circle r=\"1\"/></g></g></svg>"}},
         "art/stacked.svg:2: 'transform' stretches the picture more than 100 times"},
        {{{"art/styled.svg",
           "<svg width=\"10\" height=\"10\" viewBox=\"0 0 5 5\">\n"
           "<circle r=\"1\" style=\"fill: #1e9999;\n stroke-width: 2.5e3\"/></svg>"}},
         "art/styled.svg:2: 'stroke-width' makes a stroke 5000 wide"},
        {{{"art/huge.svg", "<svg width=\"10\" height=\"10\"><!--" + std::string(2 << 20, ' ') + "--></svg>"}},
         "art/huge.svg: larger than 1048576 bytes"},
        {{{"prefabs/fast.yaml", "Animator: {states: {Blink: {\n  speed: 3e38, length: 1, loop: true}}}"}},
         "prefabs/fast.yaml:2: expected a number from 0 to 1000,"},
        {{{"LocalizationFiles/Cut.xml", "<Text><group id=\"A\"><group id=\"B\">\n<string id=\"C\">" +
                                            std::string(5000, 'x') + "</string></group></group></Text>"}},
         "Cut.xml:2: a text longer than 4096 bytes"},
        {{{"scenes.yaml", "scenes:\n  188_Map: scenes/map/map\n  1_Logo: scenes/start/logo"}},
         "scenes.yaml:2: '188_Map' comes before '1_Logo' at scenes.yaml:3, though a scene's number is its "
         "place"},
        {{{"scenes.yaml", "scenes:\n  First: scenes/first\n  0_Gate: scenes/start/gate"}},
         "scenes.yaml:3: '0_Gate' is at place 1 in the list, past its number"},
        {{{"scenes/first.yaml",
           "children: {Exit: {PublicNextLevel: , AutoNext: {PNL: .}}, Lamp: {Animator: {machine: circle}}}"},
          {"animations/circle.yaml",
           "parameters: {Go: true}\nstates:\n  Blink: {length: 1, when: {Go: Other}}\n  Other: {when: {Go: "
           "Blink}}"}},
         "circle.yaml:3: 'Blink' to 'Other' to 'Blink' can hand over for ever without time passing"},
    };
    for (const auto& [files, problem] : kCases) {
        // Emptied for each case, or the broken files of the one before would be reported too.
        std::filesystem::remove_all(folder.Path());
        Write("scenes.yaml", "scenes: {First: scenes/first}");
        // A scene that does lead on, so that the complaint about one that leads nowhere does not
        // join the fault under test.
        Write("scenes/first.yaml", "children: {Exit: {PublicNextLevel: , AutoNext: {PNL: .}}}");
        for (const auto& [name, text] : files) Write(name, text);
        EXPECT_THAT(Check(), HasSubstr(problem)) << files.front().first;
    }
}

// A pipe would hold check for ever, a device would fill the memory, and so would a file far too large.
TEST_F(Driver, CheckNamesAFileThatIsNoneToRead) {
    using Make = std::function<void(const std::filesystem::path&)>;
    const std::pair<Make, std::string_view> kCases[] = {
        {[](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }, "not a regular file"},
        {[](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }, "not a regular file"},
        {[](const auto& file) {
             // The empty file is stretched to 3 GiB, which need not take up room on the disk. The
             // number is widened before the shift, as 3 << 30 does not fit a 32-bit int.
             std::ofstream{file};
             std::filesystem::resize_file(file, std::uintmax_t{3} << 30);
         },
         "larger than 1048576 bytes"},
    };
    const std::filesystem::path odd = folder.Path() / "prefabs/odd.yaml";
    std::filesystem::create_directories(odd.parent_path());
    for (const auto& [make, problem] : kCases) {
        // Removes the link itself and not /dev/zero behind it, and makes way for the next kind, as
        // mkfifo and create_symlink fail on a name in use.
        std::filesystem::remove(odd);
        make(odd);
        EXPECT_THAT(Check(), HasSubstr(format("prefabs/odd.yaml: {}", problem)));
    }
}

TEST_F(Driver, CheckLeavesWhatTheScenesSayOutOfItsReport) {
    Write("scenes.yaml", "scenes: {Talk: scenes/talk}");
    Write("scenes/talk.yaml",
          "children: {Exit: {PublicNextLevel: , AutoNext: {PNL: .}}, Voice: {Chatter: }}");
    // Chatter logs as it starts, and the check does run the scene's first frames, so its line must
    // be held back both from the report and from the error stream.
    testing::internal::CaptureStderr();
    EXPECT_THAT(Check(), Not(HasSubstr("a line of the story")));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    Log("heard again");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "heard again\n");
}

// A value handed on, or an object or field that a damaged file should have made, is refused where it is used;
// the refusal must also name where the damage is, as each of these once did not.
TEST_F(Driver, CheckNamesTheFileThatCausedARefusal) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> files;
        std::string_view scene;
        std::string_view problem;
    };
    // The first three cases hand a bad value down through a variable: the message starts with the
    // place where the value was given and adds the place where it was used. Where something was
    // never made, the message adds the place that ought to have made it.
    const Case kCases[] = {
        {{{"prefabs/lamp.yaml", "vars: {size: 2}\nCamera: {size: $size}"}},
         "Lamp: {base: lamp, vars: {size: .nan}}",
         "scenes/first.yaml:3: expected a number, not '.nan' (used at prefabs/lamp.yaml:2)"},
        {{{"animations/glow.yaml", "vars: {time: 1}\nstates:\n  Glow: {length: $time}"}},
         "Glow: {Animator: {machine: glow, vars: {time: inf}}}",
         "scenes/first.yaml:3: expected a number, not 'inf' (used at animations/glow.yaml:3)"},
        {{{"prefabs/icon.yaml", "vars: {sign: key}\nSprite: {picture: icons/$sign}"}},
         "Icon: {base: icon, vars: {sign: kez}}",
         "scenes/first.yaml:3: there is no picture art/icons/kez.svg (used at prefabs/icon.yaml:2)"},
        {{{"prefabs/award.yaml", "vars: {part: required}\nCamera: {size: $part}"}},
         "Award: {base: award}",
         "prefabs/award.yaml:2: $part is not given by scenes/first.yaml:3"},
        {{{"prefabs/panel.yaml", "children:\n  Frame: {}"}},
         "Panel: {base: panel, set: {Title/Camera.size: 2}}",
         "scenes/first.yaml:3: there is no object 'Title' to set; new ones go under 'children' "
         "('panel' is made by prefabs/panel.yaml:1)"},
        {{{"prefabs/card.yaml", "children:\n  Frame: {}"}},
         "Card: card\n  Pointer: {Pointer: {target: /Card/Frame/Icon}}",
         "scenes/first.yaml:4: there is no object '/Card/Frame/Icon' as seen from 'Pointer' "
         "('Frame' is made by prefabs/card.yaml:2)"},
        {{{"animations/show.yaml", "vars: {call: Glitch}\nstates:\n  Show: {events: {0: $call}}"},
          {"prefabs/demo.yaml", "Animator: {machine: show}"}},
         "Demo: {base: demo, Animator: {}}",
         "no component of 'Demo' has a hook 'Glitch' ('Demo' is made by scenes/first.yaml:3, "
         "prefabs/demo.yaml:1)"},
        {{{"animations/empty.yaml", "# All that is left\n"}},
         "Glow: {Animator: {machine: empty}}",
         "scenes/first.yaml:3: 'states' is missing here and in animations/empty.yaml:1"},
        {{{"animations/toggle.yaml", "vars: {}\nstates: {On: {}}"}},
         "Switch: {Animator: {machine: toggle, vars: {flag: On}}}",
         "scenes/first.yaml:3: toggle has no variable 'flag' (its variables are at "
         "animations/toggle.yaml:1)"},
        {{{"prefabs/stage.yaml", "children:\n  Frame: {}"}},
         "Stage: {base: stage, children: {Backdrop: {Camera: remove}}}",
         "scenes/first.yaml:3: there is no Camera here to remove ('Backdrop' is made by "
         "prefabs/stage.yaml:1)"},
        {{{"prefabs/lesson.yaml", "Animator: {}"}},
         "Lesson: {base: lesson}",
         "prefabs/lesson.yaml:1: an Animator needs a 'machine' or 'states' ('Lesson' is made by "
         "scenes/first.yaml:3)"},
        {{{"prefabs/knob.yaml", "# All that is left\n"}},
         "Knob: {base: knob, Button: {key: enter}}",
         "scenes/first.yaml:3: Button needs 'click' ('Knob' is made by prefabs/knob.yaml:1)"},
    };
    for (const auto& [files, scene, problem] : kCases) {
        std::filesystem::remove_all(folder.Path());
        Write("scenes.yaml", "scenes: {First: scenes/first}");
        Write("scenes/first.yaml",
              format("children:\n  Exit: {{PublicNextLevel: , AutoNext: {{PNL: .}}}}\n  {}\n", scene));
        for (const auto& [name, text] : files) Write(name, text);
        EXPECT_THAT(Check(), HasSubstr(problem)) << scene;
    }
}

// Each once passed for missing, or for something else: a folder that cannot be read for every file in it, an
// empty palette for every colour that it lacks, and a byte-order mark, which play takes, for a glyph.
TEST_F(Driver, CheckNamesTheCauseOfWhatItCannotRead) {
    Write("palette.yaml", "");
    EXPECT_THAT(Check(), HasSubstr("there is no variable $ink, here or in palette.yaml"));

    std::filesystem::remove_all(folder.Path());
    Write("scenes.yaml", "scenes: {First: scenes/first}");
    // This scene and the English texts start with a byte-order mark, which has to go unreported
    // there; the same three bytes inside the name in sign.yaml are a character that no font has.
    Write("scenes/first.yaml",
          "\xEF\xBB\xBF"
          "children: {Exit: {PublicNextLevel: , AutoNext: {PNL: .}}}");
    Write("LocalizationFiles/English.xml",
          "\xEF\xBB\xBF" + TextOf(DataFolders()[1] / "LocalizationFiles/English.xml"));
    Write("prefabs/sign.yaml", "name: \"a\xEF\xBB\xBF\"");
    EXPECT_THAT(Check(), AllOf(Not(HasSubstr("first.yaml:1")), Not(HasSubstr("English.xml:1")),
                               HasSubstr("sign.yaml:1: no font has")));
    {
        drive::Session session(options);
        session.Start();
        EXPECT_EQ(Play(session, "print scene"), "First\n");
    }

    // Root reads any folder.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms(0755));
    Write("art/backdrops/oracle.svg", TextOf(DataFolders()[1] / "art/backdrops/oracle.svg"));
    // With no permissions at all the folder can be seen in art but not listed. The wider mode set
    // on the temporary folder above lets another user get as far as this.
    std::filesystem::permissions(folder.Path() / "art/backdrops", std::filesystem::perms::none);
    // Runs in the child process of the death test, so the change of user does not reach the other
    // tests. The report goes to the error stream because that is what EXPECT_EXIT matches; abort
    // ends the child with something other than exit code 0 and so fails the test.
    const auto checkAsNobody = [&] {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && seteuid(kNobody) != 0) std::abort();
        try {
            std::cerr << Check();
        } catch (const std::exception& refusal) {
            std::cerr << refusal.what();
        }
        // Without the exit handlers: the leak checker cannot look at a process that has changed its user.
        std::_Exit(0);
    };
    EXPECT_EXIT(checkAsNobody(), testing::ExitedWithCode(0),
                "art/backdrops: cannot be read: Permission denied");
    // Given back so that the temporary folder can be emptied and removed.
    std::filesystem::permissions(folder.Path() / "art/backdrops", std::filesystem::perms::owner_all);
}

TEST_F(Driver, CheckKnowsTheGamesTextsAndLevelNames) {
    Write("scenes.yaml", "scenes:\n  MotherV.0.6.: {children: {Hub: {GameManager: }}}\n  Mute: scenes/mute");
    Write("scenes/mute.yaml", "children:\n  Sign: {WorldText: , LocalizeText: No/Such/Text}");
    // The last two problems lie in language files that this test does not write: a text that Dutch
    // lacks, and the broken Torn.
    EXPECT_THAT(Check(), AllOf(HasSubstr("scenes.yaml:2: the name 'MotherV.0.6.' makes this level 77"),
                               HasSubstr("scenes/mute.yaml:2: "), HasSubstr("no text No/Such/Text"),
                               HasSubstr("Dutch.xml: there is no text Google/Account/SignOut"),
                               HasSubstr("Torn.xml:2: ")));
}

TEST_F(Driver, CheckFindsTextsThatOverflowInAnyLanguage) {
    Write("scenes.yaml", "scenes: {Signs: scenes/signs}");
    Write("scenes/signs.yaml", R"(
children:
  Button: {Widget: {size: [300, 60]}, Text: , LocalizeText: Menus/Choice/Map}
  Thought: {Widget: {size: [900, 200]}, Text: , ScanaGlitchPhrase: {text: .}}
)");
    // Gives a text of 80 letters without a space, so it cannot be broken between words and has to
    // overflow.
    const auto group = [](std::string_view outer, std::string_view inner, std::string_view id) {
        return format(R"(<group id="{}"><group id="{}"><string id="{}">{}</string></group></group>)", outer,
                      inner, id, std::string(80, 'w'));
    };
    // The three texts reach three kinds of place: a label set by LocalizeText, one of the phrases
    // that ScanaGlitchPhrase may show, and an achievement's hint, whose object 'Hint' is not in
    // the scene written here.
    Write("LocalizationFiles/Wordy.xml", "<Text>" + group("Menus", "Choice", "Map") +
                                             group("GlitchPhrases", "Cage", "V.0.1") +
                                             group("Achievements", "Hint", "Neuro") + "</Text>");
    EXPECT_THAT(Check(), AllOf(HasSubstr("Wordy.xml: Menus/Choice/Map overflows 'Button'"),
                               HasSubstr("Wordy.xml: GlitchPhrases/Cage/V.0.1 overflows 'Thought'"),
                               HasSubstr("Wordy.xml: Achievements/Hint/Neuro overflows 'Hint'"),
                               Not(ContainsRegex("English.xml: [^ ]* overflows"))));
}

TEST_F(Driver, AnalyticsReachTheFileOnlyAfterConsent) {
    // The temporary folder serves as the save folder here and not as data, so the overlay is taken
    // out of the list.
    options.dataFolders = DataFolders();
    options.saveFolder = folder.Path();
    options.scene = "0_Gate";
    const auto logged = [&] {
        std::ostringstream text;
        text << std::ifstream(folder.Path() / "analytics.jsonl").rdbuf();
        return text.str();
    };
    drive::Session session(options);
    session.Start();
    session.Wait(3);
    EXPECT_EQ(logged(), "");
    // Consent takes both taps. After it the game moves on to 1_Logo, and the wait gives the events
    // time to reach the file.
    EXPECT_EQ(Play(session, "tap Agree\ntap Confirm\nuntil scene 1_Logo\nwait 4"), "");
    EXPECT_THAT(logged(), AllOf(HasSubstr("\"Start_Session\""), HasSubstr("\"played_days\""),
                                HasSubstr("\"Tutorial_Step_1_Start\"")));
}

TEST_F(Driver, TheJournalStaysOpenForWhatIsStoredOnTheWayOut) {
    Write("scenes/keeper.yaml", "children: {Camera: {tag: MainCamera, Camera: }, Keeper: {Keepsake: }}");
    options.scene = (folder.Path() / "scenes/keeper.yaml").string();
    options.saveFolder = folder.Path() / "saves";
    options.journal = folder.Path() / "journal";
    {
        // The closing brace ends the session, and with it the scene: Keepsake stores Farewell as
        // it is destroyed, after CheckJournal has already passed. The journal must still be open
        // at that point.
        drive::Session session(options);
        session.Start();
        session.Frames(2);
        session.CheckJournal();
    }
    std::ostringstream journal;
    journal << std::ifstream(options.journal).rdbuf();
    EXPECT_EQ(journal.str(), "Farewell=1\n");
    options.scene = "The Second";
    // A second run over the same saves has to find the value. It opens another scene, so no
    // Keepsake can have stored it again.
    const drive::Session next(options);
    EXPECT_EQ(Preferences::GetInt("Farewell"), 1);
}

TEST_F(Driver, AJournalThatCannotBeWrittenFailsTheRunButStopsNothing) {
    options.saveFolder = folder.Path() / "saves";
    options.journal = "/dev/full";
    drive::Session session(options);
    session.Start();
    testing::internal::CaptureStderr();
    // The first write meets the error, and the message names its key; the journal then stops, so
    // the second write brings no second message. The store itself goes on, as the 4 read back at
    // the end shows.
    Preferences::SetInt("Level", 3);
    Preferences::SetInt("Level", 4);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "cannot write /dev/full: No space left on device; it stops before Level\n");
    EXPECT_THROW(session.CheckJournal(), drive::Failure);
    EXPECT_EQ(Preferences::GetInt("Level"), 4);
}

// All three of the graphics page's choices, and its lines read as they were left.
TEST_F(Driver, TheGraphicsChosenInTheSettingsHoldInTheNextRun) {
    options.dataFolders = DataFolders();
    options.saveFolder = folder.Path();
    options.scene = "PART_1_Menu";
    // Ends on the graphics page, with a second after each tap for the page to come up. The next
    // session uses it again to show the lines as they were left.
    const std::string kOpenGraphics =
        "wait 1\ntap Begin\nwait 1\ntap OpenSettings\nwait 1\ntap OpenGraphics\nwait 1\n";
    const std::string kLines =
        "print field Smoothing/Value Text.text\nprint field Filtering/Value Text.text\n";
    {
        drive::Session session(options);
        session.Start();
        EXPECT_EQ(
            Play(session,
                 kOpenGraphics + "tap Fineness\nwait 1\ntap More\nwait 1\ntap Filtering\nwait 1\n" + kLines),
            "AA:2\nEnable\n");
        // One tap on Fineness brings 0.625 of 1080x1920, which is 675x1200.
        ASSERT_EQ(Screen::CurrentResolution(), (Resolution{675, 1200}));
    }
    drive::Session next(options);
    // Read before Start, so the stored settings have to be in force as soon as the session is
    // built, before a scene runs.
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{675, 1200}));
    EXPECT_EQ(Screen::RenderSize(), (Resolution{675, 1200}));
    EXPECT_EQ(Screen::AntiAliasing(), 2);
    EXPECT_EQ(Shared<Filtering>().anisotropy, Filtering::Anisotropy::Enable);
    next.Start();
    EXPECT_EQ(Play(next, kOpenGraphics + kLines), "AA:2\nEnable\n");
}

// A window of half the logical screen draws half as many pixels each way as the resolution asks for.
TEST_F(Driver, TheResolutionLineTellsThePixelsDrawn) {
    options.dataFolders = DataFolders();
    options.scene = "PART_1_Menu";
    drive::Session session(options);
    // Half of 1080x1920 each way, so the line first reads 540X960. After the tap 0.625 gives
    // 675x1200, of which half is drawn: 337.5 rounds to 338, and 1200 gives 600.
    Screen::SetDisplaySize(540, 960);
    session.Start();
    EXPECT_EQ(Play(session,
                   "wait 1\ntap Begin\nwait 1\ntap OpenSettings\nwait 1\ntap OpenGraphics\nwait 1\n"
                   "print field Resolution/Value Text.text\ntap Fineness\nwait 1\n"
                   "print field Resolution/Value Text.text"),
              "540X960\n0.625 - 338X600 / 675X1200\n");
}

// The first scene has two objects with a Camera and still counts 1. Herald is found inside the
// animator's state, and Sprite is listed with 0 although no scene here uses it.
TEST_F(Driver, ComponentsCountsScenesNotObjects) {
    const drive::Session session(options);
    EXPECT_THAT(Outcome([](std::ostream& out) { drive::ListComponents(out); }),
                AllOf(HasSubstr("\nCamera\t1\n"), HasSubstr("\nHerald\t1\n"), HasSubstr("\nSprite\t0\n")));
}

// A type on a hidden object has not run, nor one that is switched off.
TEST_F(Driver, ComponentsTellsWhichTypesTheStagesRan) {
    const platform::TemporaryFolder staged;
    // While this variable is set, a Stage notes in the folder which types it ran. It is unset
    // before the listing, so that later tests leave nothing there.
    setenv(Stage::kStagedTypesVariable, staged.Path().c_str(), /*overwrite=*/1);
    {
        Stage stage(
            "children: {Shown: {Sprite: , Animator: {states: {Idle: {Herald: }}}}, Hidden: {active: false, "
            "Line: }}");
        stage.Frames();
    }
    Stage("children: {Off: {AudioSource: {enabled: false}}}");
    unsetenv(Stage::kStagedTypesVariable);

    const drive::Session session(options);
    // Herald counts as staged through the running animator. Line and AudioSource occur in a scene,
    // hence the 1, but get a dash: one was on an inactive object and the other was switched off.
    EXPECT_THAT(Outcome([&](std::ostream& out) { drive::ListComponents(out, staged.Path()); }),
                AllOf(HasSubstr("\nSprite\t0\tstaged\n"), HasSubstr("\nHerald\t1\tstaged\n"),
                      HasSubstr("\nLine\t1\t-\n"), HasSubstr("\nAudioSource\t1\t-\n")));
}

}  // namespace
}  // namespace test

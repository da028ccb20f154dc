/*
 * Turns the command line into one chosen job and runs it in a game session. Parsing only fills
 * variables and stores the job in chosen; nothing is played until RunProgram calls the last
 * lambda. That lambda settles the data folders, builds the Session, opens the list of reads, runs
 * the job and then checks what it left behind. The jobs hold references to main's local variables,
 * so these have to live until RunProgram returns.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/play.h"
#include "drive/script.h"
#include "drive/survey.h"
#include "engine/data/files.h"
#include "hand/failure.h"
#include "platform/desktop/installation.h"

namespace {

using namespace drive;

// 12 is an integer, 1.5 a float, and anything else a string.
Preferences::Value ParseValue(std::string_view text) {
    // The integer is tried first, because a float would accept 12 too and the preference would get
    // the wrong type.
    if (const auto integer = ParseNumber<int>(text)) return *integer;
    if (const auto number = ParseNumber<float>(text)) return *number;
    return std::string(text);
}

// The callbacks keep a reference to options, so it must outlive the parsing.
void AddOptions(CLI::App& app, Options& options) {
    options.AddTo(app);
    // Read here rather than by the parser, which takes -1 and numbers past the top as the largest seed.
    app.add_option_function<std::string>(
           "--seed",
           [&](const std::string& text) {
               const auto seed = ParseNumber<uint64_t>(text);
               if (!seed) throw CLI::ValidationError("--seed", "expected a whole number from 0 to 2^64-1");
               options.seed = *seed;
           },
           "Seed of the game's random numbers")
        ->type_name("UINT")
        ->default_str(std::to_string(options.seed));
    app.add_option("--fps", options.framesPerSecond, "Frames in a simulated second")
        ->check(CLI::Range(10, 1000))
        ->capture_default_str();

    app.add_option("--answer", options.answer, "The bot's answer to every question")->check(CLI::Range(1, 2));
    app.add_flag("--hardcore", options.hardcore, "Play on the harder difficulty");
    app.add_option("--journal", options.journal, "Append each stored value here before it is committed");

    const auto store = [&](const std::vector<std::string>& settings) {
        for (const std::string& setting : settings) {
            const auto [key, value] = Split(setting, '=');
            // A key equal to the whole setting means that there was no equals sign. So volume and
            // =3 are refused, while volume=0.5 stores a float. A key given twice keeps its last
            // value.
            if (key.empty() || key == setting) throw CLI::ValidationError("--set", "expected KEY=VALUE");
            options.preferences[std::string(key)] = ParseValue(value);
        }
    };
    // Each --set takes a single value; otherwise the list would swallow the words after it, such
    // as the command's name.
    app.add_option_function<std::vector<std::string>>("--set", store, "Store a preference first; repeatable")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
}

// Writes the names of the data files that the run found, one a line, however the run ends. The file is
// opened first, so that a list that cannot be written stops the run before it starts.
class ReadsList {
public:
    explicit ReadsList(const std::filesystem::path& file) : file_(file) {
        // Without a path the stream stays closed, and Write and Finish then do nothing.
        if (file.empty()) return;
        out_.open(file);
        if (!out_) throw Failure("cannot write {}", file.string());
    }
    // Covers a run that ends in an exception, when Finish is never reached. A destructor should
    // not throw, so a failed write is reported only by Finish.
    ~ReadsList() { Write(); }

    // Where the run went well, a list that could not be written all the way makes it fail.
    void Finish() {
        Write();
        // Flushing brings out errors, such as a full disk, that buffered writes have not yet
        // shown.
        if (out_.is_open() && !out_.flush()) throw Failure("cannot write {}", file_.string());
    }

private:
    void Write() {
        // The exchange marks the list as written in the same step as it tests, so the destructor
        // adds nothing after Finish.
        if (!out_.is_open() || std::exchange(written_, true)) return;
        for (const std::string& name : Shared<DataFiles>().Located()) out_ << name << '\n';
    }

    std::filesystem::path file_;
    std::ofstream out_;
    bool written_ = false;
};

void PlayScript(Session& session, const std::string& name) {
    std::ifstream file(name);
    // A directory is tested for separately, as some platforms open one without an error. All this
    // comes before Start, so a wrong name fails before the game is up.
    if (name != "-" && (!file || std::filesystem::is_directory(name))) throw Failure("cannot read {}", name);
    session.Start();
    RunScript(session, name == "-" ? std::cin : file, name, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays, checks and photographs the game without a player; see docs/driving.md.",
                 "calvorinth-drive");
    // Exactly one command is required. Falling through lets the general options also stand after
    // the command's name, and it is set before the commands are added because they inherit it.
    app.require_subcommand(1)->fallthrough();
    Options options;
    AddOptions(app, options);

    std::function<void(Session&)> chosen;
    const auto addCommand = [&](const char* name, const char* help, std::function<void(Session&)> run) {
        // The callback runs during parsing, when other options may still be unread, so it only
        // notes the job. The job is copied in, as the parameter is gone by then.
        return app.add_subcommand(name, help)->callback([&chosen, run] { chosen = run; });
    };

    std::string script;
    addCommand("script", "Play a script", [&](Session& session) { PlayScript(session, script); })
        ->add_option("file", script, "The script; - for standard input")
        ->required();
    addCommand("check", "Report what is wrong with the data",
               [](Session& session) { CheckData(session, std::cout); });
    // Stays without a value unless the option is given, so the job can tell no folder from a
    // folder.
    std::optional<std::filesystem::path> staged;
    addCommand("components", "Count the scenes that hold each type", [&](Session&) {
        ListComponents(std::cout, staged);
    })->add_option("--staged", staged, "The folder into which test stages recorded the types they ran");

    // The job captures these by reference and so sees the values that parsing puts in later.
    int last = 0;
    std::filesystem::path shots;
    CLI::App* play = addCommand("play", "Let the bot play a run of scenes",
                                [&](Session& session) { Play(session, last, shots, std::cout); });
    play->add_option("--from", options.scene, "The first scene")->required();
    play->add_option("--to", last, "The index of the last scene")->required();
    play->add_flag("--name-keys", options.nameKeys, "Write the keys as S, D and P instead of counting them");
    // This flag and the next write the same field, so a run has a single style.
    play->add_flag_callback(
        "--hasty", [&] { options.style = PlayStyle::Hasty; }, "Go straight for the core");
    play->add_flag_callback(
        "--blind", [&] { options.style = PlayStyle::Blind; },
        "Never swipe; give up at a death or the speed key's limit");
    play->add_flag("--layout", options.layout, "Check the layout early in each scene and as it is left");
    play->add_option("--shots", shots, "A folder for a picture of each scene");
    play->add_option("--reaction", options.reaction, "Seconds that the bot takes to see a danger in a fight")
        ->check(CLI::Range(0.0f, 5.0f))
        ->capture_default_str();

    float seconds = 60;
    addCommand("monkey", "Play at random, then let the bot finish",
               [&](Session& session) { PlayLikeAMonkey(session, seconds, std::cout); })
        ->add_option("--seconds", seconds, "How long the random play lasts")
        ->capture_default_str();
    addCommand("bench", "Measure a scene while the bot plays it",
               [](Session& session) { Bench(session, std::cout); });
    addCommand("soak", "Load a scene 200 times and see what piles up",
               [](Session& session) { Soak(session, std::cout); });

    std::filesystem::path reads;
    app.add_option("--reads", reads, "Write here the data files that the run read");

    return platform::RunProgram(app, argc, argv, [&] {
        // Comes before the Session, which is built from these options.
        options.dataFolders = platform::DataFolders(options.dataFolders);
        Session session(options);
        // Opened before the job starts and destroyed before the session. If the job or the journal
        // check throws, its destructor still writes the names found so far.
        ReadsList list(reads);
        chosen(session);
        session.CheckJournal();
        // Last, so that a failure of the job or the journal is the one reported, and not a failure
        // of the list.
        list.Finish();
    });
}

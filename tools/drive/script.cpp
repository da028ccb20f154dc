/*
 * Carries out a script against a session, one verb a line. RunScript wraps each line in a Words
 * and looks its first word up in kVerbs; the verb then takes its own arguments from the same
 * Words, so the order in which code takes them is the grammar of the line. `until` and `print`
 * look up their next word in kConditions and kReadings in the same way. Whatever goes wrong is
 * thrown, and RunScript puts the script's name and the line's number in front.
 */
#include "drive/script.h"

#include <istream>
#include <ostream>

#include "core/game_manager.h"
#include "drive/bot/bot.h"
#include "drive/layout.h"
#include "drive/words.h"
#include "engine/data/address.h"
#include "engine/data/field_path.h"
#include "hand/failure.h"

namespace drive {
namespace {

constexpr float kDefaultPatience = 30;
// A float holds every whole number up to 16,777,216, so counts up to this limit stay exact.
constexpr float kMostFrames = 10'000'000;

// Takes the next word and gives its entry in one of the tables below.
template <class Entry>
const Entry& Choose(const std::map<std::string, Entry>& table, Words& words) {
    // Serves both as the prompt for a missing word and in the message for a wrong one. The map is
    // sorted, so kConditions gives "one of scene shown state".
    std::string choices = "one of";
    for (const auto& [word, entry] : table) choices += " " + word;
    const std::string word = words.Next(choices);
    if (!table.contains(word)) throw Failure("expected {}, not '{}'", choices, word);
    return table.at(word);
}

// Takes the rest of the line, so any other argument has to be taken before it.
Object& NamedObject(Words& words) { return RequireObject(words.Rest("an object")); }

Vec2 Point(Words& words) {
    // X is taken in a statement of its own, since two arguments of one call may be evaluated in
    // either order and Y could take the first word.
    const float x = words.Number("X", 0, 1);
    return At(x, words.Number("Y", 0, 1));
}

// Of the level's hub, as last assigned.
std::string StateName() {
    const game::GameManager* hub = game::GameManager::Instance;
    return hub ? ValueTypeOf<game::GameManager::GameStates>().Show(&hub->GameState) : "none";
}

// What `until` can wait for.

bool SceneIs(const std::string& name) {
    // Either the name or the index will do: "3" holds while the scene with index 3 is active.
    return Scenes::ActiveName() == name || ParseNumber<int>(name) == Scenes::ActiveIndex();
}

// An object that does not exist yet counts as not shown, so `until` goes on waiting for it.
bool ObjectIsShown(const std::string& path) {
    const Object* object = FindObject(path);
    return object && IsShown(*object);
}

const std::map<std::string, bool (*)(const std::string&)> kConditions = {
    {"scene", SceneIs},
    {"state", [](const std::string& name) { return StateName() == name; }},
    {"shown", ObjectIsShown},
};

// What `print` can tell.

std::string PreferenceText(Words& words) {
    const auto found = Preferences::All().find(words.Rest("a key"));
    if (found == Preferences::All().end()) return "unset";
    return std::visit([](const auto& value) { return format("{}", value); }, found->second);
}

std::string PreferencesText(Words&) {
    std::string text;
    // Line breaks go between entries only, as `print` adds the last one. StoredText keeps each
    // entry to one line, whatever its value holds.
    for (const auto& [key, value] : Preferences::All())
        text += (text.empty() ? "" : "\n") + StoredText(key, value);
    return text;
}

std::string PositionText(Words& words) {
    const Vec3 position = NamedObject(words).Position();
    return ValueTypeOf<Vec3>().Show(&position);
}

std::string FieldText(Words& words) {
    // The field comes last on the line but is taken first, because NamedObject uses up all the
    // rest. In "Menu/Play Button.size" this takes "Button.size" and leaves "Menu/Play".
    const std::string member = words.Last("an object and Component.Field");
    Object& object = NamedObject(words);
    const Address address = Address::Parse(member, {});
    // The component must be on the named object itself, so a member that brings an object path of
    // its own is refused.
    const Entity* owner = address.objectPath.empty() ? address.Within(object) : nullptr;
    if (!owner) throw Failure("{} has no {}", object.Path(), Split(member, '.').first);

    const FieldPath field(*address.description, address.member, {});
    std::string text;
    // The cast gives the start of the whole object, which need not be where its Entity part lies.
    if (!field.Read(dynamic_cast<const void*>(owner),
                    [&](void* value) { text = field.Type().Show(value); })) {
        throw Failure("the list in {} has no such item", member);
    }
    return text;
}

// A line for each fault, or "clear".
std::string LayoutText(Words&) {
    std::string text;
    for (const std::string& fault : LayoutFaults()) text += (text.empty() ? "" : "\n") + fault;
    return text.empty() ? "clear" : text;
}

const std::map<std::string, std::string (*)(Words&)> kReadings = {
    {"scene", [](Words&) { return Scenes::ActiveName(); }},
    {"state", [](Words&) { return StateName(); }},
    {"timescale", [](Words&) { return format("{:g}", Time::Scale()); }},
    {"pref", PreferenceText},
    {"prefs", PreferencesText},
    {"position", PositionText},
    {"field", FieldText},
    {"layout", LayoutText},
};

// What a line can do.

struct Line {
    // Copies of a Line share one Words, so what one function takes is gone for the next, as when
    // Record hands its line on to PlayOn.
    Session& session;
    Words& words;
    std::ostream& out;
};

void Move(Line line) {
    const Vec2 to = Point(line.words);
    line.session.GetHand().Move(to, line.words.Empty() ? 0 : line.words.Seconds());
}

void PressKey(Line line) {
    const std::string name = line.words.Next("a key");
    const auto key = KeyNamed(name);
    if (!key) throw Failure("there is no key '{}'", name);
    line.session.GetHand().Press(*key);
}

void Until(Line line) {
    const auto holds = Choose(kConditions, line.words);
    // The time has to come off the end before Rest takes everything that is left.
    const float seconds = line.words.TrailingSeconds().value_or(kDefaultPatience);
    const std::string name = line.words.Rest("a name");
    if (!line.session.WaitUntil([&] { return holds(name); }, seconds)) {
        throw Failure("no sign of '{}' after {} s; the scene is {}", name, seconds, Scenes::ActiveName());
    }
}

void Resize(Line line) {
    const std::string size = line.words.Next("a size");
    const auto parsed = platform::ParseScreenSize(size);
    if (!parsed) throw Failure("{}, not '{}'", platform::ScreenSizeRule(), size);
    line.session.Resize(*parsed);
}

void PlayOn(Line line) {
    const Outcome outcome = PlayScene(line.session);
    if (!outcome.next) throw Failure("the bot is stuck in {}", outcome.name);
}

// With no time given, the bot plays the scene out. If it gets stuck, the Failure passes through
// Session::Record before the file is saved.
void Record(Line line) {
    const std::string file = line.words.Next("a file");
    line.session.Record(file,
                        [&] { line.words.Empty() ? PlayOn(line) : line.session.Wait(line.words.Seconds()); });
}

const std::map<std::string, void (*)(Line)> kVerbs = {
    {"wait", [](Line line) { line.session.Wait(line.words.Seconds()); }},
    {"frames", [](Line line) { line.session.Frames(int(line.words.Number("a count", 0, kMostFrames))); }},
    {"down", [](Line line) { line.session.GetHand().Down(Point(line.words)); }},
    {"move", Move},
    {"up", [](Line line) { line.session.GetHand().Up(); }},
    {"key", PressKey},
    {"tap", [](Line line) { line.session.GetHand().Tap(NamedObject(line.words)); }},
    {"until", Until},
    {"play", PlayOn},
    {"print", [](Line line) { line.out << Choose(kReadings, line.words)(line.words) << std::endl; }},
    {"shot", [](Line line) { line.session.SaveShot(line.words.Rest("a file")); }},
    {"record", Record},
    {"size", Resize},
};

}  // namespace

void RunScript(Session& session, std::istream& script, const std::string& name, std::ostream& out) {
    std::string text;
    // Blank lines count too, so the number matches the one an editor shows.
    for (int number = 1; std::getline(script, text); ++number) {
        Words words(text);
        if (words.Empty()) continue;
        try {
            // Frames does nothing after a quit, so without this check a later `wait` would seem to
            // succeed.
            if (session.HasQuit()) throw Failure("the game has quit");
            Choose(kVerbs, words)({session, words, out});
            // The verb has already acted by now; words left over still fail the line.
            words.ExpectEnd();
        } catch (const std::runtime_error& error) {
            // A quit found at the third line of a script called intro reads "intro:3: the game has
            // quit".
            throw Failure("{}:{}: {}", name, number, error.what());
        }
    }
}

}  // namespace drive

// Aids for developers and testers.

#include "core/debug_string.h"
#include "core/progress/load_save.h"

namespace game {
namespace {

// Shows the lifetime count of destroyed modules and lets a tester add to it.
class AddModulDestroyedCount final : public Component {
public:
    int AddCount = 0;
    Ref<Text> text;

    static void Describe(Schema<AddModulDestroyedCount>& s) {
        s.Field("AddCount", &AddModulDestroyedCount::AddCount);
        s.Field("text", &AddModulDestroyedCount::text).Required();
        s.Hook("Add", &AddModulDestroyedCount::Add);
    }

    void Add() {
        LoadSave::AddInt(Keys::kModulDestroyedCount, AddCount);
        Refresh();
    }

private:
    void OnEnable() override { Restart(IERefresh, KeepFresh()); }
    void OnDisable() override { Stop(IERefresh); }

    Routine KeepFresh() {
        for (;;) {
            Refresh();
            co_await Seconds(1);
        }
    }

    void Refresh() {
        text->text =
            format("ModulDestroyedCount {}\n+ {}", LoadSave::LoadInt(Keys::kModulDestroyedCount), AddCount);
    }

    RoutineHandle IERefresh;
};

// Logs how many fingers are down.
class Temp final : public Component {
    void OnFrame() override { Log("{}", Input::Touches().size()); }
};

const Registered<DebugString, AddModulDestroyedCount, Temp> types;

}  // namespace
}  // namespace game

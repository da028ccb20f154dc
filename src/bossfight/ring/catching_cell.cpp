/*
 * Passes a touch on the cell's trigger to CellRotatorBF, which announces the catch and remembers
 * it until the release.
 */
#include "bossfight/ring/catching_cell.h"

namespace game {
namespace {

// The cell's trigger.
class JokerCellBF final : public Component {
public:
    Ref<CellRotatorBF> cellRotatorBF;

    static void Describe(Schema<JokerCellBF>& s) {
        s.Field("cellRotatorBF", &JokerCellBF::cellRotatorBF).Required();
    }

private:
    void OnTriggerEnter(Collider&) override { cellRotatorBF->GlichCatched(); }
};

const Registered<CellRotatorBF, JokerCellBF> types;

}  // namespace

void CellRotatorBF::Describe(Schema<CellRotatorBF>& s) {
    s.Field("CellPointAnimator", &CellRotatorBF::CellPointAnimator).Required();
    s.Hook("GlitchReleased", &CellRotatorBF::GlitchReleased);
}

void CellRotatorBF::GlichCatched() {
    GlitchCatchedEvent.Raise();
    bCathed = true;
    CellPointAnimator->SetBool("Catched", true);
}

void CellRotatorBF::GlitchReleased() {
    // The flag is cleared as it is read, so a release by the clip followed by OnDisable raises the
    // event once, and hiding an empty cell raises nothing.
    if (std::exchange(bCathed, false)) GlitchReleasedEvent.Raise();
}

}  // namespace game

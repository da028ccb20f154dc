// What a dialogue asks of the player. A popup stores the outcome and bends the following lines to it; hiding
// the panel and resuming the dialogue are left to its animation.

#include "core/localisation/localize_text.h"
#include "core/progress/load_save.h"
#include "presentation/if_present.h"
#include "story/dialogue/dialogue_interface.h"

namespace game {
namespace {

class AnswerPopup : public Component {
public:
    // A phrase that reads differently after any answer but the true one.
    struct EditablrLine {
        int LineNum = 0;
        std::string StringId;

        static void Describe(Schema<EditablrLine>& s) {
            s.Field("LineNum", &EditablrLine::LineNum);
            s.Field("StringId", &EditablrLine::StringId).Required();
        }
    };

    int Answer = 0;
    int TrueAnswer = 0;
    std::string Answer1StringId, Answer2StringId;
    Ref<LocalizeText> localizeText;
    Ref<DialogueInterface> dialogueInterface;
    int AnswerLine = 0;  // the phrase in which the answer is spoken
    std::vector<EditablrLine> EditablrLines;
    std::string AnswerNameToSave;  // stores 0 for the true answer and 1 for any other

    static void Describe(Schema<AnswerPopup>& s) {
        s.Field("TrueAnswer", &AnswerPopup::TrueAnswer);
        s.Field("Answer1StringId", &AnswerPopup::Answer1StringId).Required();
        s.Field("Answer2StringId", &AnswerPopup::Answer2StringId).Required();
        s.Field("localizeText", &AnswerPopup::localizeText);
        s.Field("dialogueInterface", &AnswerPopup::dialogueInterface).Required();
        s.Field("AnswerLine", &AnswerPopup::AnswerLine);
        s.Field("EditablrLines", &AnswerPopup::EditablrLines);
        s.Field("AnswerNameToSave", &AnswerPopup::AnswerNameToSave).Required();
        s.Hook("ChooseAnswer", &AnswerPopup::ChooseAnswer);
        s.Hook("HidePanel", &AnswerPopup::HidePanel);
    }

    void ChooseAnswer(int i) { Answer = i; }

    void HidePanel() {
        LoadSave::SaveInt(AnswerNameToSave, IsRight() ? 0 : 1);
        if (!IsRight()) {
            for (const EditablrLine& line : EditablrLines)
                dialogueInterface->Rewrite(line.LineNum, dialogueInterface->GetText(line.StringId));
        }
        if (InRange(Answers, Answer))
            dialogueInterface->Rewrite(AnswerLine, Answers[Answer]);
        else
            Log("{} has no answer {}", Self().Path(), Answer);
        dialogueInterface->SetQuestionHide();
        OnAnswered();
    }

protected:
    bool IsRight() const { return Answer == TrueAnswer; }

    std::vector<std::string> Answers;

private:
    virtual std::vector<std::string> AnswerIds() const { return {Answer1StringId, Answer2StringId}; }
    virtual void OnAnswersRead() {}
    virtual void OnAnswered() = 0;

    void Validate() override {
        for (const std::string& id : AnswerIds()) dialogueInterface->VerifyText(id);
        for (const EditablrLine& line : EditablrLines) dialogueInterface->VerifyText(line.StringId);
    }

    void OnCreate() override { Start(ReadAnswers()); }

    Routine ReadAnswers() {
        co_await FrameEnd();
        for (const std::string& id : AnswerIds()) Answers.push_back(dialogueInterface->GetText(id));
        OnAnswersRead();
    }
};

// Three answers, of which one is right.
class QuestionDialoguePopup final : public AnswerPopup {
public:
    // A further key, which takes TrueAnswerValue for the right answer and its opposite for a wrong one.
    struct AdditionalAnswerNameToSave {
        std::string AnswerNameToSave;
        bool TrueAnswerValue = false;

        static void Describe(Schema<AdditionalAnswerNameToSave>& s) {
            s.Field("AnswerNameToSave", &AdditionalAnswerNameToSave::AnswerNameToSave).Required();
            s.Field("TrueAnswerValue", &AdditionalAnswerNameToSave::TrueAnswerValue);
        }
    };

    std::string Answer3StringId;
    Ref<Text> AnswerLine1, AnswerLine2, AnswerLine3;
    std::vector<AdditionalAnswerNameToSave> AdditionalAnswerNameToSaves;

    static void Describe(Schema<QuestionDialoguePopup>& s) {
        s.Inherit<AnswerPopup>();
        s.Field("Answer3StringId", &QuestionDialoguePopup::Answer3StringId).Required();
        s.Field("AnswerLine1", &QuestionDialoguePopup::AnswerLine1).Required();
        s.Field("AnswerLine2", &QuestionDialoguePopup::AnswerLine2).Required();
        s.Field("AnswerLine3", &QuestionDialoguePopup::AnswerLine3).Required();
        s.Field("AdditionalAnswerNameToSaves", &QuestionDialoguePopup::AdditionalAnswerNameToSaves);
    }

private:
    std::vector<std::string> AnswerIds() const override {
        return {Answer1StringId, Answer2StringId, Answer3StringId};
    }

    void OnAnswersRead() override {
        AnswerLine1->text = Answers[0];
        AnswerLine2->text = Answers[1];
        AnswerLine3->text = Answers[2];
    }

    void OnAnswered() override {
        for (const auto& key : AdditionalAnswerNameToSaves)
            LoadSave::SaveInt(key.AnswerNameToSave, key.TrueAnswerValue == IsRight());
    }
};

// A choice of two, which the scene's animations may act out.
class ChooseDialoguePopup final : public AnswerPopup {
public:
    std::vector<Ref<Animator>> ChooseAnimators;

    static void Describe(Schema<ChooseDialoguePopup>& s) {
        s.Inherit<AnswerPopup>();
        s.Field("ChooseAnimators", &ChooseDialoguePopup::ChooseAnimators);
    }

private:
    void OnAnswered() override { SetIntOnAll(ChooseAnimators, "Choose", Answer); }
};

const Registered<QuestionDialoguePopup, ChooseDialoguePopup> types;

}  // namespace
}  // namespace game

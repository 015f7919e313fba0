/*
 * Puts a question only when HasUnwrittenEdits reports edits, and turns the answer into the
 * caller's go-ahead or stop.
 */
#include "gui/document/AskBeforeLosingEdits.h"

#include "gui/controls/Prompts.h"
#include "gui/document/SaveFlowContext.h"
#include "gui/document/SaveMessages.h"
#include "gui/document/UnwrittenEdits.h"
#include "gui/document/WriteSaveFile.h"

bool MayLoseUnwrittenEdits(SaveFlowContext& w, LosingEdits offer) {
    if (!HasUnwrittenEdits(w)) return true;
    Prompts::Question question;
    const bool writeOffered = offer == LosingEdits::WriteOffered;
    question.text = writeOffered ? SaveMessages::UnwrittenEditsQuestion
                                 : SaveMessages::UnwrittenEditsReloadQuestion;
    question.buttons = writeOffered ? Prompts::Question::Buttons::SaveDiscardCancel
                                    : Prompts::Question::Buttons::DiscardCancel;
    question.saveText = SaveMessages::WriteButton;
    question.discardText = SaveMessages::DiscardButton;
    question.defaultAnswer = Prompts::Answer::Cancel;
    question.escapeAnswer = Prompts::Answer::Cancel;
    switch (w.prompts.Ask(question)) {
        case Prompts::Answer::Save:
            // Testing writeOffered first means that a Save answer to the reload question writes
            // nothing and stops the caller; a write that returns false stops it too.
            return writeOffered && WriteSaveFile(w);
        case Prompts::Answer::Discard:
            return true;
        // Cancel and any answer not listed above count as a refusal.
        default:
            return false;
    }
}

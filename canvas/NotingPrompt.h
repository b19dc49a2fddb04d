#pragma once

#include "base/UserPrompt.h"

// Passes questions on and notes that one was asked: a read that fails after
// a question failed because the user declined, which needs no further message.
class NotingPrompt : public UserPrompt {
public:
    explicit NotingPrompt(UserPrompt& inner)
        : inner_(inner)
    {
    }
    Answer ask(Kind kind, const QString& text, Buttons buttons) override
    {
        asked = true;
        return inner_.ask(kind, text, buttons);
    }
    bool asked = false;

private:
    UserPrompt& inner_;
};

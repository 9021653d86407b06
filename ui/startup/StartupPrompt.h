#pragma once
#include <QString>

namespace tavrolex {

// The questions and messages of start-up, behind an interface so tests can answer them.
class IStartupPrompt {
public:
    virtual ~IStartupPrompt() = default;
    // OK/Cancel question with a question icon; true on OK.
    virtual bool Confirm(const QString& text, const QString& caption) = 0;
    // A plain message with an OK button.
    virtual void Message(const QString& text) = 0;
};

// Message boxes with no owner window.
class TMessageBoxPrompt : public IStartupPrompt {
public:
    bool Confirm(const QString& text, const QString& caption) override;
    void Message(const QString& text) override;
};

}  // namespace tavrolex

// Dialogs answered by the test: every question takes the next scripted
// answer, every message is recorded.
#pragma once

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

#include "app/dialogs.h"

namespace pexira {

class ScriptedDialogs final : public Dialogs {
public:
    void information(const QString& text, const QString& title) override { message(title + ": " + text); }
    void warning(const QString& title, const QString& text) override { message(title + ": " + text); }
    void error(const QString& title, const QString& text) override { message(title + ": " + text); }
    // Takes the next scripted input; nothing (Cancel) when none is left.
    std::optional<QString> inputText(const QString& title, const QString& prompt, const QString& initial) override {
        prompts << title + ": " + prompt + " [" + initial + "]";
        if (inputs.empty()) return std::nullopt;
        const std::optional<QString> a = inputs.front();
        inputs.pop_front();
        return a;
    }
    Answer askYesNoCancel(const QString& text) override {
        questions << text;
        if (answers.empty()) return Answer::Cancel;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    bool askYesNo(const QString& title, const QString& text) override {
        questions << title + ": " + text;
        return yes;
    }
    QString openFileName(const QString& caption, const QString& filter) override {
        openFilters << filter;
        return next(caption);
    }
    QString saveFileName(const QString& caption, const QString&) override { return next(caption); }
    // Records the filter shown first and answers with the next scripted
    // filter, when one is given.
    QString saveFileNameWithFilter(const QString& caption, const QStringList&, int& filter) override {
        shownFilters.push_back(filter);
        if (!chosenFilters.empty()) {
            filter = chosenFilters.front();
            chosenFilters.pop_front();
        }
        return next(caption);
    }

    QStringList messages;
    QStringList questions;
    QStringList prompts;
    QStringList fileCaptions;
    QStringList openFilters;  // the filter of each open dialog, as shown
    std::deque<std::optional<QString>> inputs;
    std::deque<Answer> answers;
    std::deque<QString> files;
    std::deque<int> chosenFilters;
    std::vector<int> shownFilters;
    bool yes = true;
    // Runs as each message box shows.
    std::function<void()> onMessage;

private:
    void message(const QString& text) {
        messages << text;
        if (onMessage) onMessage();
    }
    QString next(const QString& caption) {
        fileCaptions << caption;
        if (files.empty()) return {};
        const QString f = files.front();
        files.pop_front();
        return f;
    }
};

}  // namespace pexira

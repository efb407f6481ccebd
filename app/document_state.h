// The document's own state, kept by the program rather than by Qt's document:
// where it lives, its window label, and the modified and backup-pending flags.
#pragma once

#include <QString>

namespace pexira {

struct DocumentState {
    static QString newLabel() { return QStringLiteral("Pexira! - File not saved."); }
    static QString labelFor(const QString& path) { return QStringLiteral("Pexira! - ") + path; }

    // The path last opened, saved as or given on the command line; New keeps it.
    QString path;
    // The window caption: "Pexira! - " + path, or "Pexira! - File not saved.".
    QString label = newLabel();
    // Set by every key released in the editor and every command that changes
    // the document; cleared by New, a successful save and a successful open.
    bool modified = false;
    // Set with `modified`; cleared by autobackup and autosave.
    bool backupPending = false;

    void markChanged() { modified = backupPending = true; }
};

}  // namespace pexira

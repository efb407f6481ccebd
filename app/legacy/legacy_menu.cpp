/*
 * Offers to convert a document typed in legacy Malayalam fonts once a file has been opened.
 * legacyFontTable builds the table from the built-in patterns plus the user's setting and collects
 * the rejected entries as text. offerLegacyConversion surveys the editor's rich text with that
 * table and asks the user. On Yes it runs the conversion as a long command that replaces the whole
 * document. bindLegacyOpen hooks the offer onto the document commands' afterOpen callback.
 */
#include "app/legacy/legacy_menu.h"

#include <QLabel>

#include "app/documents/document_commands.h"
#include "app/feature_host.h"
#include "settings/settings_catalogue.h"
#include "app/status_fields.h"
#include "legacy/legacy_conversion.h"

namespace pexira {

legacy::FontTable legacyFontTable(SettingsStore& store, QString& problems) {
    legacy::FontTable table = legacy::FontTable::builtIn();
    const legacy::UserPatterns user =
        legacy::parseUserPatterns(settings::read(store, settings::keys::LegacyFontNames).toStdU16String());
    table.addUserPatterns(user.patterns);
    problems.clear();
    for (const std::string& error : user.errors) {
        // Puts a newline only between errors: two errors give "a\nb", and none leaves problems
        // empty, so no warning appears.
        problems += (problems.isEmpty() ? QString() : QStringLiteral("\n")) + QString::fromStdString(error);
    }
    return table;
}

void offerLegacyConversion(FeatureHost& host) {
    QString problems;
    const legacy::FontTable table = legacyFontTable(host.settings(), problems);
    if (!problems.isEmpty()) {
        host.dialogs().warning(QStringLiteral("Pexira!"),
                                 QStringLiteral("These entries of the setting LegacyFontNames were left out:\n") +
                                     problems);
    }
    // One copy is taken here, and the same copy is both surveyed and converted, so the text that
    // gets converted is the text the question was about.
    const RichText document = host.editor().richText();
    const legacy::LegacyReport survey = legacy::surveyLegacyFonts(document, table);
    if (!survey.hasLegacyRuns()) return;

    QStringList names;
    for (const std::u16string& name : survey.legacyFontNames()) names << QString::fromStdU16String(name);
    const QString question = QStringLiteral("This document uses legacy Malayalam fonts (%1). Convert them to ML-TT?")
                                 .arg(names.join(QStringLiteral(", ")));
    if (!host.dialogs().askYesNo(QStringLiteral("Pexira!"), question)) return;

    host.runLongCommand([&] {
        // The target fonts are the current Malayalam and English font settings, read when the
        // command runs.
        const legacy::LegacyOptions options{settings::read(host.settings(), settings::keys::Font).toStdU16String(),
                                            settings::read(host.settings(), settings::keys::FontE).toStdU16String()};
        const std::optional<legacy::LegacyResult> result =
            legacy::convertLegacyFonts(document, table, options, host.progress());
        if (!result) return;  // cancelled: the document stays as it was opened
        {
            // The UndoStep lives only in this block, so the whole-document replacement closes as
            // one undo step before the document is marked changed.
            UndoStep step(host.editor());
            host.editor().replaceRange(0, host.editor().length(), result->text);
        }
        host.document().markChanged();
        std::size_t characters = 0;
        // Adds up the characters over every family in the report; for example, families with 120
        // and 30 characters give 150.
        for (const legacy::FamilyCount& family : result->report.families) characters += family.characters;
        host.statusFields().status->setText(
            QStringLiteral("%1 characters in legacy fonts converted to ML-TT").arg(characters));
    });
}

void bindLegacyOpen(FeatureHost& host) {
    host.documents().afterOpen = [&host] { offerLegacyConversion(host); };
}

}  // namespace pexira

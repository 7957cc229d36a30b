// The program's language: Qt's own translations (its dialogs and standard
// buttons) and Tessarin's (menus, dialogs, messages, the string table) for a
// locale. main() installs them for the user's locale; the tests choose one.
#pragma once

class QLocale;

// Makes locale the program's language and number forms, replacing the
// translators an earlier call installed. Returns whether Tessarin's own
// translation was found for it (English, the source language, has none).
bool InstallTranslators(const QLocale& locale);

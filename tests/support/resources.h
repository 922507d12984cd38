// The module's resources as the tests read them: the loaded DLL and its dialog templates, read
// from the bytes it carries, so that a test compares what the module ships and not what the
// platform made of it.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace zt {

// The module under test, loaded by this program.
HMODULE Module();

// One control of a dialog template (DLGITEMTEMPLATEEX, or DLGITEMTEMPLATE with help id 0).
struct TemplateItem {
    DWORD help_id = 0, ex_style = 0, style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    DWORD id = 0;
    std::string cls;   // as ClassName gives it
    std::string text;  // "#n" for an ordinal (the icon resource of an icon static)
};

// A dialog template, extended (DLGTEMPLATEEX) or plain (DLGTEMPLATE, read with help id, weight,
// italic and character set 0); texts in code page 1252.
struct DialogTemplate {
    DWORD help_id = 0, ex_style = 0, style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    std::string menu, cls, caption;  // "" for none
    int points = 0, weight = 0;      // with DS_SETFONT or DS_SHELLFONT only
    BYTE italic = 0, charset = 0;
    std::string face;
    std::vector<TemplateItem> items;
};

// Reads template `id` of the module, in `language` or (0) the one FindResource picks. False when
// there is none.
bool LoadDialogTemplate(int id, DialogTemplate& out, LANGID language = 0);

// A window class as a template may give it: an ordinal of a predefined class (#128 ... #133) or a
// name, which the platform compares in any case. Predefined and common-control classes come back
// in one spelling ("Button", "SysListView32", "msctls_updown32"); other names as written.
std::string ClassName(const std::string& given);

}  // namespace zt

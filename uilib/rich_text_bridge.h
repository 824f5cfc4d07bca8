// The bridge between the system's rich text (platform/rtf) and wx's rich text control: the remark
// editor and the internal-values window show RTF in a wxRichTextCtrl and give it back as RTF.
// Bold, italic, underline, face and size of every run and the paragraphs travel both ways.
#pragma once

#include <string>

#include "platform/rtf/rtf.h"

class wxRichTextCtrl;

// Replaces the control's contents by the document (an empty document empties it).
void ZeigeRichText(wxRichTextCtrl& ctrl, const plat::rtf::Document& doc);
// Replaces the control's contents by RTF (or plain text).
void ZeigeRtf(wxRichTextCtrl& ctrl, const std::string& rtf);
// The control's contents as a document (sizes in half points, faces as set).
plat::rtf::Document LiesRichText(const wxRichTextCtrl& ctrl);
// The control's contents as RTF.
std::string RtfAusEditor(const wxRichTextCtrl& ctrl);

/*
 * Maps a fixed number to the German text that the template rules give a section as its designation
 * or show as a message.
 */
#include "extension/rules/template_texts.h"

std::string VorlagenText(int nr) {
  switch (nr) {
    case 8: return "Schornsteinabschnitt";
    case 9: return "Verbindungsstück";
    case 11:
      // The adjacent literals form one string, so the blank after "die" must stay to separate the
      // words.
      return "Bitte wählen Sie den entsprechenden Kesselanschluss\naus folgender Liste aus, um die "
             "Materialaufstellung\nzu vervollständigen.";
    case 15:
      return "Bitte wählen Sie den/die entsprechenden Kesseladapter\naus folgender Liste aus, um die "
             "Materialaufstellung\nzu vervollständigen.";
    case 16: return "Bitte wählen Sie die Trapezkonsolen entsprechend\nunserem Bauteilsortiment aus.";
    default: return {};
  }
}

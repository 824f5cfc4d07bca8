// Message box and beep for code below the user interface.
//
// Foundation, calculation and document code report to the user with the system's message texts
// but must run without a display. The GUI registers a handler at start-up; tests register one
// that records the texts. Without a handler the text goes to standard error and the default
// button's answer comes back, so headless runs never block.
#pragma once

#include <functional>
#include <string>

// Button sets (low nibble), icons and default button, with the values of the Windows API so that
// types stored in settings or passed around keep their meaning.
inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_OKCANCEL = 0x0001;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr unsigned MB_YESNOCANCEL = 0x0003;
inline constexpr unsigned MB_YESNO = 0x0004;
inline constexpr unsigned MB_RETRYCANCEL = 0x0005;
inline constexpr unsigned MB_TYPEMASK = 0x000F;
inline constexpr unsigned MB_ICONHAND = 0x0010;
inline constexpr unsigned MB_ICONSTOP = 0x0010;
inline constexpr unsigned MB_ICONERROR = 0x0010;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
inline constexpr unsigned MB_ICONWARNING = 0x0030;
inline constexpr unsigned MB_ICONINFORMATION = 0x0040;
inline constexpr unsigned MB_ICONASTERISK = 0x0040;
inline constexpr unsigned MB_ICONMASK = 0x00F0;
inline constexpr unsigned MB_DEFBUTTON1 = 0x0000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x0100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x0200;
inline constexpr unsigned MB_DEFMASK = 0x0F00;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Shows `text` and returns the answer (IDOK, IDYES ...). An empty caption means the program name.
int QMessageBox(const std::string& text, const std::string& caption = {}, unsigned type = MB_OK);
// The simple beep (-1) or the sound of an icon type (MB_ICONSTOP ...).
void QMessageBeep(int type);

// The answer a box of `type` gives when nobody is asked: its default button.
int DefaultMessageBoxAnswer(unsigned type);

// Where code below the windows tells the user something: the text and the message-box style
// (MB_OK ...). The application provides it (a message box in the windows, standard error
// headless); an empty sink falls back to the message-box hook.
using MessageSink = std::function<void(const std::string& text, unsigned type)>;

// Where code below the windows asks the user a yes/no question: the text and the message-box
// style (MB_YESNO with its icon); true for yes. The application provides it like the message
// sink; an empty sink falls back to the message-box hook, whose headless answer is the default
// button.
using QuestionSink = std::function<bool(const std::string& text, unsigned type)>;

// Tells the user through `sink`; an empty sink falls back to the message-box hook.
void Tell(const MessageSink& sink, const std::string& text, unsigned type = MB_OK);
// Asks the user through `sink`; an empty sink falls back to the message-box hook, whose answer
// counts as yes when it is Yes or OK.
bool Ask(const QuestionSink& sink, const std::string& text, unsigned type = MB_YESNO | MB_ICONQUESTION);

using MessageBoxHandler = std::function<int(const std::string& text, const std::string& caption, unsigned type)>;
using MessageBeepHandler = std::function<void(int type)>;
// An empty function removes the handler. Returns the previous one so that a test can restore it.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
MessageBeepHandler SetMessageBeepHandler(MessageBeepHandler handler);


// The typed failures of a calculation run and the sink through which the run tells the user.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/ui_hooks.h"

// Base of every failure that ends a calculation run; the driver of the run catches it.
class CalcFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A module found no computable state: a fuel that is not loaded, a condensation balance that does
// not settle, a result that is not a number. Carries the module, the operating state and the reason.
class NoSolutionError : public CalcFailure {
 public:
  NoSolutionError(std::string modul, std::string zustand, std::string grund)
      : CalcFailure(Beschreibung(modul, zustand, grund)),
        m_strModul(std::move(modul)),
        m_strZustand(std::move(zustand)),
        m_strGrund(std::move(grund)) {}

  const std::string& Modul() const { return m_strModul; }
  const std::string& Zustand() const { return m_strZustand; }
  const std::string& Grund() const { return m_strGrund; }

 private:
  static std::string Beschreibung(const std::string& modul, const std::string& zustand, const std::string& grund) {
    std::string s = "keine Lösung in " + (modul.empty() ? std::string("der Berechnung") : modul);
    if (!zustand.empty()) s += " (" + zustand + ")";
    return s + ": " + grund;
  }

  std::string m_strModul;
  std::string m_strZustand;
  std::string m_strGrund;
};

// A module was asked for a record, state or value it does not hold (an index outside its list):
// the data handed to it do not fit its structure. Ends the run like every calculation failure.
class CalcIndexError : public CalcFailure {
 public:
  using CalcFailure::CalcFailure;
};

// The user stopped the run (or a later stage was refused); the run ends without a message.
class RunCancelledError : public CalcFailure {
 public:
  explicit RunCancelledError(int code) : CalcFailure("Berechnung abgebrochen"), m_nCode(code) {}
  // The stop code the document held (2 = stopped by the user).
  int Code() const { return m_nCode; }

 private:
  int m_nCode;
};

// The calculation tells and asks the user through the message and question sinks of
// foundation/ui_hooks.h (MessageSink, QuestionSink).

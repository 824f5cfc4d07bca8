// Settings context and failure reporting of the dBASE layer.
#include <algorithm>
#include <cstdio>

#include "platform/dbase/table_impl.h"
#include "platform/dbase/types.h"

namespace plat::dbase {

// Keeps the list of registered tables and the last error, and saves and restores the settings
// around a block. Fail records code and text before it reports them. The destructor closes the
// registered tables first and then cuts the back pointers of those still listed.
Context::Context() = default;

Context::~Context() {
  CloseAll();
  // Tables that outlive their context must not call back into it.
  for (Table* t : tables_) t->impl().ctx = nullptr;
}

void Context::SetMessageHook(MessageHook hook) { hook_ = std::move(hook); }

int Context::Fail(int code, const std::string& message, bool show) {
  errorCode = code;
  errorText = message;
  if (show) {
    if (hook_)
      hook_(code, message);
    else
      std::fprintf(stderr, "%s\n", message.c_str());
  }
  return code;
}

int Context::CloseAll() {
  int result = kSuccess;
  // Loops over a copy, so it stays valid if a Close changes tables_ through Register or
  // Unregister.
  std::vector<Table*> copy = tables_;
  for (Table* t : copy) {
    int rc = t->Close();
    // A failure does not stop the loop; the last one is returned.
    if (rc < 0) result = rc;
  }
  return result;
}

void Context::Register(Table* table) {
  if (std::find(tables_.begin(), tables_.end(), table) == tables_.end()) tables_.push_back(table);
}

void Context::Unregister(Table* table) {
  tables_.erase(std::remove(tables_.begin(), tables_.end(), table), tables_.end());
}

SettingsGuard::SettingsGuard(Context& ctx)
    : ctx_(ctx),
      accessMode_(ctx.accessMode),
      readOnly_(ctx.readOnly),
      safety_(ctx.safety),
      errOpen_(ctx.errOpen),
      errFieldName_(ctx.errFieldName),
      errTagName_(ctx.errTagName),
      errOther_(ctx.errOther),
      lockWaitMs_(ctx.lockWaitMs) {}

// Also runs on an early return or exception. errorCode and errorText are not restored.
SettingsGuard::~SettingsGuard() {
  ctx_.accessMode = accessMode_;
  ctx_.readOnly = readOnly_;
  ctx_.safety = safety_;
  ctx_.errOpen = errOpen_;
  ctx_.errFieldName = errFieldName_;
  ctx_.errTagName = errTagName_;
  ctx_.errOther = errOther_;
  ctx_.lockWaitMs = lockWaitMs_;
}

}  // namespace plat::dbase

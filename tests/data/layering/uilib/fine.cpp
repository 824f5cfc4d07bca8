#include <wx/window.h>
#include "foundation/values.h"
#include "platform/profile/profile.h"
#include "tagtext/tag_text.h"
#include "uilib/core/messages.h"
#include "uilib/quarn_dialog.h"

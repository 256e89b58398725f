#include "app/registry.h"

#include "remarks/message_editor.h"
#include "start/master_menu.h"
#include "stdedit/standards_editor.h"

namespace tov2 {

template <class P>
static ProgramFactory make() {
  return [](Machine& m) { return std::make_unique<P>(m); };
}

Registry systemRegistry() {
  Registry r;
  r.add("START", make<start::MasterMenu>());
  r.add("STDEDIT", make<stdedit::StandardsEditor>());
  r.add("REMARKS", make<remarks::MessageEditor>());
  return r;
}

}  // namespace tov2

#include "framework/formats/rcm_group.h"

#include "platform/core/console.h"

TRCMGroup::~TRCMGroup() {
  // Release deeply nested groups without recursing once per level.
  std::vector<std::shared_ptr<TRCMGroup>> pending;
  const auto drain = [&pending](TRCMGroup& group) {
    while (auto child = group._listaGrup.RemoveFirst()) pending.push_back(std::move(child));
  };
  drain(*this);
  while (!pending.empty()) {
    auto group = std::move(pending.back());
    pending.pop_back();
    if (group.use_count() == 1) drain(*group);
  }
}

namespace {

// Visits a group and its subgroups depth first on an explicit stack: `open` on the way in,
// `close` on the way out, each with the group's indent.
template <typename Open, typename Close>
void WalkGroups(const TRCMGroup& root, const String& indent, Open open, Close close) {
  struct Level {
    const TRCMGroup* group;
    String indent;
    TList<TRCMGroup>::Iterator next;
  };
  std::vector<Level> levels;
  open(root, indent);
  levels.push_back({&root, indent, root._listaGrup.begin()});
  while (!levels.empty()) {
    Level& top = levels.back();
    if (top.next == top.group->_listaGrup.end()) {
      close(*top.group, top.indent);
      levels.pop_back();
      continue;
    }
    const auto child = *top.next;
    ++top.next;
    const String childIndent = top.indent + "\t";
    open(*child, childIndent);
    levels.push_back({child.get(), childIndent, child->_listaGrup.begin()});
  }
}

}  // namespace

String TRCMGroup::save(const String& indent) const {
  String out;
  WalkGroups(
      *this, indent,
      [&out](const TRCMGroup& group, const String& at) {
        if (!group._id.IsEmpty()) out += at + group._id + " {\n";
        if (group._listaWpisow.IsEmpty()) out += "\n";
        for (const auto& entry : group._listaWpisow) out += at + "\t" + entry->toTxt() + "\n";
      },
      [&out](const TRCMGroup& group, const String& at) {
        if (!group._id.IsEmpty()) out += at + "}\n\n";
      });
  return out;
}

int TRCMGroup::showGroup(const String& indent) const {
  WalkGroups(
      *this, indent,
      [](const TRCMGroup& group, const String& at) {
        Print(at + group._id + "{");
        if (group._listaWpisow.IsEmpty()) Print("");
        for (const auto& entry : group._listaWpisow) Print(at + "\t" + entry->toTxt());
      },
      [](const TRCMGroup&, const String& at) { Print(at + "}"); });
  return 0;
}

std::shared_ptr<TRCMGroup> TRCMGroup::getGroup(const String& name) const {
  for (const auto& group : _listaGrup) {
    if (group->_id.EqualsIgnoreCase(name)) return group;
  }
  return nullptr;
}

std::shared_ptr<TRCMEntry> TRCMGroup::getEntry(const String& key) const {
  for (const auto& entry : _listaWpisow) {
    if (entry->_id.EqualsIgnoreCase(key)) return entry;
  }
  return nullptr;
}

int TRCMGroup::setStringEntry(const String& key, const String& value, int index) {
  if (const auto entry = getEntry(key)) {
    entry->setValue(value, index);
  } else {
    _addEntry(key, value, index)->_type = _RCM_string;
  }
  return 0;
}

int TRCMGroup::setFloatEntry(const String& key, float value, int index) {
  const String text = String::FromFloat(value);
  if (const auto entry = getEntry(key)) {
    entry->setValue(text, index);
  } else {
    _addEntry(key, text, index)->_type = _RCM_number;
  }
  return 0;
}

std::shared_ptr<TRCMEntry> TRCMGroup::_addEntry(const String& key, const String& value, int index) {
  auto entry = std::make_shared<TRCMEntry>();
  entry->_id = key;
  entry->setValue(value, index);
  _listaWpisow.AddLast(entry);
  return entry;
}

#pragma once

#include "canvas/ApplyOperations.h"
#include "canvas/CommonValues.h"

#include <QVariant>

#include <functional>
#include <type_traits>

class PropertyList;
class QObject;
struct ItemList;

// How an item page reaches the selection it shows: the active drawing (null
// while no drawing is open) and the active document window, which runs the
// page's changes on its selection.
struct ItemPageLink {
    std::function<ItemList*()> drawing;
    std::function<void(const ApplyOperation&)> apply;

    // Whether this is an item page's link (a tool page has none).
    bool active() const { return bool(apply); }
    // What the selected items share now; nothing when no drawing is open.
    CommonValues common() const;
    void run(const ApplyOperation& operation) const;

    // The change an entry of a list stands for.
    using EntryChange = std::function<ApplyOperation(const QVariant& value)>;
    // Runs the change of every entry the user picks in `list`, then `after`
    // (which shows the values the items now share).
    void connectList(
        QObject* owner, PropertyList* list, EntryChange change, std::function<void()> after) const;
};

// The change of a list whose entries are the operation's value.
template <typename Value>
ItemPageLink::EntryChange entryChange(ApplyResult (*operation)(ApplyContext&, Value))
{
    return [operation](const QVariant& v) -> ApplyOperation {
        return [operation, value = v.value<std::decay_t<Value>>()](
                   ApplyContext& context) { return operation(context, value); };
    };
}
// The change of a shadow list, whose entries are packed shadows.
ItemPageLink::EntryChange shadowChange(ApplyResult (*operation)(ApplyContext&, const ShadowPreset&));
// The Mirror, Flip and Rotate buttons' operation.
ApplyOperation turnChange(int mirror, int flip, int turn);

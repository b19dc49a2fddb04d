/*
 * Implements the link's calls: reading what the selection shares, running an operation through the
 * stored apply function, and wiring lists so that each choice becomes an operation. The helpers
 * build operations that carry the chosen value inside their closure.
 */
#include "panels/ItemPageLink.h"

#include "canvas/MirrorFlipRotate.h"
#include "panels/PropertyList.h"
#include "panels/PropertyLists.h"
#include "settings/Preferences.h"

CommonValues ItemPageLink::common() const
{
    ItemList* items = drawing ? drawing() : nullptr;
    return items ? commonValues(*items) : CommonValues {};
}

void ItemPageLink::run(const ApplyOperation& operation) const
{
    if (apply)
        apply(operation);
}

void ItemPageLink::connectList(
    QObject* owner, PropertyList* list, EntryChange change, std::function<void()> after) const
{
    // The link is captured by value, so the connection holds its own copy of both functions.
    QObject::connect(list, &PropertyList::chosen, owner, [link = *this, list, change, after](int index) {
        link.run(change(list->valueAt(index)));
        after();
    });
}

ItemPageLink::EntryChange shadowChange(ApplyResult (*operation)(ApplyContext&, const ShadowPreset&))
{
    return [operation](const QVariant& v) -> ApplyOperation {
        return [operation, shadow = propertylists::unpackShadow(v.toInt())](
                   ApplyContext& context) { return operation(context, shadow); };
    };
}

ApplyOperation turnChange(int mirror, int flip, int turn)
{
    return [=](ApplyContext& context) { return apply::mirrorFlipRotate(context, mirror, flip, turn); };
}

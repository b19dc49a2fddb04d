/*
 * Manages a doubly linked list of item records whose nodes are linked by hand and owned by the
 * list: freeItem and freeItemList delete them, and a moved-from list is left empty. Every change
 * to the links bumps the list's revision, so holders can tell that the list was altered. Searches,
 * counters, selection and tagging walk the list. Most of them look only at records whose
 * recordClass is kClassItem, while lookups by kind look at every record. Each record keeps its
 * corners both as integers and as real pos fields; the two sync functions convert one set into the
 * other through the screen's pixels per millimetre and recompute the derived extent.
 */
#include "model/ItemList.h"

#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "base/Rounding.h"
#include "base/ScreenMetrics.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

// The new list takes the nodes and a revision one past the source's; the source is emptied and its
// revision bumped.
ItemList::ItemList(ItemList&& other) noexcept
    : first(other.first)
    , last(other.last)
    , revision(other.revision + 1)
{
    other.first = other.last = nullptr;
    ++other.revision;
}

ItemList& ItemList::operator=(ItemList&& other) noexcept
{
    // Self-assignment is skipped, because freeing first would delete the very nodes about to be
    // taken. freeItemList also bumps this list's revision.
    if (this != &other) {
        freeItemList(*this);
        first = other.first;
        last = other.last;
        other.first = other.last = nullptr;
        ++other.revision;
    }
    return *this;
}

ItemList::~ItemList() { freeItemList(*this); }

ItemList::Iterator& ItemList::Iterator::operator++()
{
    at = at->next;
    return *this;
}

namespace {

// One engine serves the whole process, seeded once from random_device on first use.
std::mt19937& randomSource()
{
    static std::mt19937 engine { std::random_device {}() };
    return engine;
}

// Fields not set here keep whatever a blank ItemRecord holds. fontName is length-prefixed: byte 0
// holds the count, 5 for "Arial", and no terminator follows.
void applyDefaults(ItemBody& b, std::int32_t kind)
{
    b.kind = kind;
    b.reserved12 = -1;
    b.magic = kRecordMagic;
    b.reserved116 = 0x00FFFFFF;
    b.penWidth = 1;
    b.fontSize = 12;
    b.fontWeight = 400;
    b.justification = 1;
    b.fontName[0] = 5;
    std::memcpy(b.fontName + 1, "Arial", 5);
    b.reserved189 = 0x00FFFFFF;
    b.fillColor = -2;
    b.direction = -1.0;
    b.historyState = 1;
    b.curveTension = 0.27614237;
    b.clipScaleX = 1.0;
    b.clipScaleY = 1.0;
    b.mirrorX = 1;
    b.mirrorY = 1;
    b.pictureScale = 1.0;
}

bool isClassItem(const ItemRecord& r) { return r.body.recordClass == kinds::kClassItem; }

} // namespace

ItemRecord* appendBlankRecord(ItemList& list)
{
    // The list links records by hand; this and freeItem are the only places
    // that allocate and release them.
    auto* record = new ItemRecord;
    // The new record goes on the tail; on an empty list it also becomes first.
    record->prev = list.last;
    if (list.last)
        list.last->next = record;
    else
        list.first = record;
    list.last = record;
    ++list.revision;
    return record;
}

ItemRecord* createItem(ItemList& list, std::int32_t kind) { return createItem(list, kind, nextStepNumber(list)); }

ItemRecord* createItem(ItemList& list, std::int32_t kind, std::int32_t step)
{
    ItemRecord* record = appendBlankRecord(list);
    applyDefaults(record->body, kind);
    record->body.stepNumber = step;
    // Creating the header does not mark the drawing modified, so a new drawing starts unmodified.
    // Every other kind sets the header's flag, which does nothing while there is no header.
    if (kind != kinds::kHeader)
        setModified(list, true);
    return record;
}

ItemRecord* copyItem(ItemList& target, ItemRecord& source, const ScreenMetrics& screen)
{
    return copyItem(target, source, screen, nextStepNumber(target));
}

ItemRecord* copyItem(ItemList& target, ItemRecord& source, const ScreenMetrics& screen, std::int32_t stepNumber)
{
    // The copy starts as a fresh record with defaults, keeps those defaults in fresh, takes
    // source's whole body, then puts back the per-record fields from fresh.
    ItemRecord* copy = createItem(target, source.body.kind, stepNumber);
    const ItemBody fresh = copy->body;
    copy->body = source.body;
    ItemBody& b = copy->body;
    // What a copy does not inherit: its own history place and the bytes that
    // only mean something to the record they were made for.
    b.reserved116 = fresh.reserved116;
    b.historyState = fresh.historyState;
    b.stackMove = fresh.stackMove;
    b.stepNumber = fresh.stepNumber;
    b.editBatch = fresh.editBatch;
    b.replacesStep = fresh.replacesStep;
    b.startClipRotation = fresh.startClipRotation;
    std::memset(b.reserved418, 0, sizeof b.reserved418);
    // The length byte is clamped to 32, the same limit that fontNameOf and setFontName use.
    b.fontName[0] = std::min<std::uint8_t>(b.fontName[0], 32);
    // Real positions are recomputed from the copied integer corners for this screen.
    syncRealCoordinates(copy, screen);

    copy->text = source.text;
    copy->tagList = source.tagList;
    copy->pointList = source.pointList;
    copy->repaintBox = source.repaintBox;
    copy->imageStream = source.imageStream;
    // Children are rebuilt with only their kind, image stream and corners; each gets the next step
    // number within the copy's child list, not the step number of the source child.
    for (ItemRecord& child : source.children) {
        ItemRecord* c = createItem(copy->children, child.body.kind);
        c->imageStream = child.imageStream;
        c->body.x1 = child.body.x1;
        c->body.y1 = child.body.y1;
        c->body.x2 = child.body.x2;
        c->body.y2 = child.body.y2;
    }
    freeChildren(source.children);
    return copy;
}

// Unlinks record, updating first or last when it sat at an end, then deletes it; null is ignored.
// record must belong to list, since only this list's ends are updated.
void freeItem(ItemList& list, ItemRecord* record)
{
    if (!record)
        return;
    if (record->prev)
        record->prev->next = record->next;
    else
        list.first = record->next;
    if (record->next)
        record->next->prev = record->prev;
    else
        list.last = record->prev;
    ++list.revision;
    delete record;
}

void freeItemList(ItemList& list)
{
    ItemRecord* r = list.first;
    while (r) {
        // next is read before the record is deleted.
        ItemRecord* next = r->next;
        delete r;
        r = next;
    }
    list.first = list.last = nullptr;
    ++list.revision;
}

void freeChildren(ItemList& children) { freeItemList(children); }

// Empties the children of every clip record and leaves the records themselves in place.
void dropClipCaches(ItemList& list)
{
    for (ItemRecord& r : list)
        if (r.body.kind == kinds::kClip)
            freeChildren(r.children);
}

// Moves all of from's records onto the end of to without copying them, leaving from empty. An
// empty from changes neither revision.
void spliceList(ItemList& to, ItemList& from)
{
    if (!from.first)
        return;
    if (to.last) {
        to.last->next = from.first;
        from.first->prev = to.last;
    } else {
        to.first = from.first;
    }
    to.last = from.last;
    from.first = from.last = nullptr;
    ++to.revision;
    ++from.revision;
}

ItemRecord* findFirstOfKind(const ItemList& list, std::int32_t kind)
{
    for (ItemRecord& r : list)
        if (r.body.kind == kind)
            return &r;
    return nullptr;
}

ItemRecord* findHeader(const ItemList& list) { return findFirstOfKind(list, kinds::kHeader); }

ItemRecord* findLiveOfKind(const ItemList& list, std::int32_t kind)
{
    for (ItemRecord& r : list)
        if (r.body.kind == kind && r.body.hidden == 0)
            return &r;
    return nullptr;
}

// Only item records match; if step numbers repeat, the first match wins.
ItemRecord* findByStepNumber(const ItemList& list, std::int32_t stepNumber)
{
    for (ItemRecord& r : list)
        if (isClassItem(r) && r.body.stepNumber == stepNumber)
            return &r;
    return nullptr;
}

ItemRecord* findByZOrder(const ItemList& list, std::int32_t zOrder)
{
    for (ItemRecord& r : list)
        if (isClassItem(r) && r.body.hidden == 0 && r.body.zOrder == zOrder)
            return &r;
    return nullptr;
}

ItemRecord* findPictureStore(const ItemList& list, std::int32_t pictureId)
{
    for (ItemRecord& r : list)
        if (r.body.kind == kinds::kPictureStore && r.body.pictureId == pictureId)
            return &r;
    return nullptr;
}

bool listHasPictureStore(const ItemList& list, const ItemRecord* store)
{
    // True when store is a picture store and the list holds some store with the same picture id,
    // not necessarily store itself.
    return store && store->body.kind == kinds::kPictureStore && findPictureStore(list, store->body.pictureId);
}

bool pictureInUse(const ItemList& list, std::int32_t pictureId)
{
    // Only visible clips count as users here, while countPictureUsers counts every item record
    // with the id, hidden or not, of any kind.
    for (ItemRecord& r : list)
        if (r.body.kind == kinds::kClip && r.body.hidden == 0 && r.body.pictureId == pictureId)
            return true;
    return false;
}

int countPictureUsers(const ItemList& list, std::int32_t pictureId)
{
    int n = 0;
    for (ItemRecord& r : list)
        if (isClassItem(r) && r.body.pictureId == pictureId)
            ++n;
    return n;
}

int countRecords(const ItemList& list)
{
    int n = 0;
    for (ItemRecord& r : list) {
        (void)r;
        ++n;
    }
    return n;
}

namespace {
// Returns none when there are no item records. Otherwise the first item replaces none outright, so
// the result can fall below none. Example: z-orders −3 and −1 give −1, not 0.
template <typename Field>
std::int32_t largestOfItems(const ItemList& list, Field field, std::int32_t none)
{
    std::int32_t best = none;
    bool any = false;
    for (ItemRecord& r : list) {
        if (!isClassItem(r))
            continue;
        const std::int32_t v = field(r.body);
        if (!any || v > best)
            best = v;
        any = true;
    }
    return best;
}

// Stays at the maximum instead of overflowing.
std::int32_t plusOne(std::int32_t v) { return v == std::numeric_limits<std::int32_t>::max() ? v : v + 1; }
} // namespace

std::int32_t nextStepNumber(const ItemList& list)
{
    // With no items this gives 0 + 1 = 1.
    return plusOne(largestOfItems(list, [](const ItemBody& b) { return b.stepNumber; }, 0));
}

std::int32_t nextEditBatch(const ItemList& list)
{
    return plusOne(largestOfItems(list, [](const ItemBody& b) { return b.editBatch; }, 0));
}

std::int32_t nextGroupId(const ItemList& list)
{
    return plusOne(largestOfItems(list, [](const ItemBody& b) { return b.groupId; }, 0));
}

std::int32_t maxZOrder(const ItemList& list)
{
    return largestOfItems(list, [](const ItemBody& b) { return b.zOrder; }, 0);
}

// Computes, in one walk, the same four values that nextStepNumber, nextEditBatch, nextGroupId and
// maxZOrder compute separately; with no items, c keeps ItemCounters' defaults.
ItemCounters itemCounters(const ItemList& list)
{
    ItemCounters c;
    bool any = false;
    std::int32_t step = 0, batch = 0, group = 0, z = 0;
    for (ItemRecord& r : list) {
        if (!isClassItem(r))
            continue;
        const ItemBody& b = r.body;
        step = any ? std::max<std::int32_t>(step, b.stepNumber) : b.stepNumber;
        batch = any ? std::max<std::int32_t>(batch, b.editBatch) : b.editBatch;
        group = any ? std::max<std::int32_t>(group, b.groupId) : b.groupId;
        z = any ? std::max<std::int32_t>(z, b.zOrder) : b.zOrder;
        any = true;
    }
    if (any) {
        c.nextStepNumber = plusOne(step);
        c.nextEditBatch = plusOne(batch);
        c.nextGroupId = plusOne(group);
        c.maxZOrder = z;
    }
    return c;
}

std::int32_t stepAfter(std::int32_t step) { return plusOne(step); }

bool isSelected(const ItemRecord* r)
{
    // Selected means an item record that is finished, visible and has a nonzero selected byte;
    // null gives false.
    return r && isClassItem(*r) && r->body.inProgress == 0 && r->body.hidden == 0 && r->body.selected != 0;
}

ItemRecord* firstSelected(const ItemList& list)
{
    for (ItemRecord& r : list)
        if (isSelected(&r))
            return &r;
    return nullptr;
}

// Gives null both when nothing is selected and when more than one record is, stopping at the
// second one found.
ItemRecord* soleSelected(const ItemList& list)
{
    ItemRecord* found = nullptr;
    for (ItemRecord& r : list) {
        if (!isSelected(&r))
            continue;
        if (found)
            return nullptr;
        found = &r;
    }
    return found;
}

ItemRecord* lastInProgress(const ItemList& list)
{
    // Walks backwards, so the most recently appended in-progress record wins; records of any class
    // count.
    for (ItemRecord* r = list.last; r; r = r->prev)
        if (r->body.inProgress != 0)
            return r;
    return nullptr;
}

void selectOnly(ItemList& list, ItemRecord* record)
{
    // Every record is cleared first, so a null record leaves nothing selected.
    for (ItemRecord& r : list)
        r.body.selected = 0;
    if (record)
        record->body.selected = 255;
}

void selectLastItem(ItemList& list)
{
    ItemRecord* r = list.last;
    while (r && !isClassItem(*r))
        r = r->prev;
    // If the last item record is unfinished or hidden, the selection is left as it was, not
    // cleared.
    if (r && r->body.inProgress == 0 && r->body.hidden == 0)
        selectOnly(list, r);
}

int countSelectionUnits(ItemList& list, bool groupsAsOne)
{
    // A group counts once however many of its records are selected; its ids
    // are gathered and counted distinct rather than marked group by group,
    // which would walk the list once per group.
    int count = 0;
    std::vector<std::int32_t> groups;
    for (ItemRecord& r : list) {
        // scratchMark is cleared on every record along the way, selected or not. Example: selected
        // records in groups 4, 4 and 7 plus one ungrouped record give 1 + 2 = 3.
        r.body.scratchMark = 0;
        if (!isSelected(&r))
            continue;
        if (groupsAsOne && r.body.groupId > 0)
            groups.push_back(r.body.groupId);
        else
            ++count;
    }
    std::sort(groups.begin(), groups.end());
    return count + static_cast<int>(std::unique(groups.begin(), groups.end()) - groups.begin());
}

std::int32_t tagSelection(ItemList& list)
{
    // Appends the tag to each selected record's tagList, so a record can carry several tags at
    // once.
    std::uniform_int_distribution<std::int32_t> pick(0, 2147483646);
    const std::int32_t tag = pick(randomSource());
    for (ItemRecord& r : list)
        if (isSelected(&r))
            r.tagList.push_back(tag);
    return tag;
}

namespace {

// Whether a record tagged `tag` can be selected again: a live item a user drew.
bool taggedAndSelectable(const ItemRecord& r, std::int32_t tag)
{
    const std::int32_t k = r.body.kind;
    // Only text, the line-to-last-shape range and clips can be selected again.
    const bool kindOk = k == kinds::kText || (k >= kinds::kLine && k <= kinds::kShapeLast) || k == kinds::kClip;
    return isClassItem(r) && !r.body.hidden && !r.body.inProgress && kindOk
        && std::find(r.tagList.begin(), r.tagList.end(), tag) != r.tagList.end();
}

} // namespace

// Replaces the selection: tagged selectable records get 255 and all others get 0. Returns whether
// any record was selected.
bool selectTagged(ItemList& list, std::int32_t tag)
{
    bool any = false;
    for (ItemRecord& r : list) {
        const bool tagged = taggedAndSelectable(r, tag);
        r.body.selected = tagged ? 255 : 0;
        any = any || tagged;
    }
    return any;
}

bool hasTagged(const ItemList& list, std::int32_t tag)
{
    for (const ItemRecord& r : list)
        if (taggedAndSelectable(r, tag))
            return true;
    return false;
}

void setModified(ItemList& list, bool modified)
{
    if (ItemRecord* h = findHeader(list))
        h->header.modified = modified ? 1 : 0;
}

bool isModified(const ItemList& list)
{
    const ItemRecord* h = findHeader(list);
    return h && h->header.modified != 0;
}

bool isUntouched(const ItemList& list)
{
    // True only when there is a header, it is not marked modified, and the list holds at most
    // three records in all.
    if (!findHeader(list) || isModified(list))
        return false;
    int n = 0;
    for (ItemRecord* r = list.first; r; r = r->next)
        if (++n > 3)
            return false;
    return true;
}

int textLength(const ItemRecord* record)
{
    if (!record)
        return 0;
    const std::u16string& t = record->text;
    // Scanning stops at the first zero or after kMaxTextUnits + 1 units, so the result never
    // exceeds that; null gives 0.
    const std::size_t limit = std::min<std::size_t>(t.size(), kMaxTextUnits + 1);
    std::size_t n = 0;
    while (n < limit && t[n] != 0)
        ++n;
    return static_cast<int>(n);
}

int textLineCount(const ItemRecord* record)
{
    const int n = textLength(record);
    if (n == 0)
        return 0;
    // Lines are separators plus one, counted within the first kMaxTextUnits units. Example: "a", a
    // separator, "b" gives 2.
    const int scan = std::min(n, kMaxTextUnits);
    return 1 + static_cast<int>(std::count(record->text.begin(), record->text.begin() + scan, kLineSeparator));
}

std::u16string getText(const ItemRecord* record)
{
    if (!record)
        return {};
    return record->text.substr(0, static_cast<std::size_t>(textLength(record)));
}

// Stores the text as given; readers stop at the first zero through textLength.
void setText(ItemRecord* record, const std::u16string& text) { record->text = text; }

void syncRealCoordinates(ItemRecord* record, const ScreenMetrics& s)
{
    ItemBody& b = record->body;
    b.posX1 = b.x1 * s.pixelsPerMmX();
    b.posY1 = b.y1 * s.pixelsPerMmY();
    b.posX2 = b.x2 * s.pixelsPerMmX();
    b.posY2 = b.y2 * s.pixelsPerMmY();
}

// Gives the angle in radians in [0, 2π) with y growing downwards, so straight up is π/2;
// axis-aligned cases return exact values. Example: (0,0) to (0,5) gives 3π/2, (0,0) to (−1,0)
// gives π, and equal points give 0.
double lineAngleOf(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    constexpr double pi = std::numbers::pi;
    if (y1 == y2)
        return x2 >= x1 ? 0.0 : pi;
    if (x1 == x2)
        return y2 > y1 ? 3 * pi / 2 : pi / 2;
    double a = std::atan2(static_cast<double>(y1) - y2, static_cast<double>(x2) - x1);
    if (a < 0)
        a += 2 * pi;
    return a;
}

void syncPixelCoordinates(ItemRecord* record, const ScreenMetrics& s)
{
    ItemBody& b = record->body;
    b.x1 = roundEven(b.posX1 / s.pixelsPerMmX());
    b.y1 = roundEven(b.posY1 / s.pixelsPerMmY());
    b.x2 = roundEven(b.posX2 / s.pixelsPerMmX());
    b.y2 = roundEven(b.posY2 / s.pixelsPerMmY());
    // Extent fields derive from the integer corners, so they are recomputed after those corners
    // change.
    syncExtentFields(record);
}

// Derives bounds, spans, length and angle from the two corners. A clip with clipShape 2 takes r as
// the distance between its corners and bounds a square of half-side r around (x1, y1). Example:
// (10,10) and (13,14) give r = 5, bounds 5 to 15, spans 10 and length round(√200) = 14. The angle
// always uses the corners.
void syncExtentFields(ItemRecord* record)
{
    ItemBody& b = record->body;
    // Wide arithmetic: coordinates from a damaged file may be near the limits.
    const std::int64_t x1 = b.x1, y1 = b.y1, x2 = b.x2, y2 = b.y2;
    b.minX = static_cast<std::int32_t>(std::min(x1, x2));
    b.maxX = static_cast<std::int32_t>(std::max(x1, x2));
    b.minY = static_cast<std::int32_t>(std::min(y1, y2));
    b.maxY = static_cast<std::int32_t>(std::max(y1, y2));
    b.spanX = clampToInt32(std::llabs(x2 - x1));
    b.spanY = clampToInt32(std::llabs(y2 - y1));
    if (b.kind == kinds::kClip && b.clipShape == 2) {
        const double dx = static_cast<double>(x1 - x2), dy = static_cast<double>(y1 - y2);
        const std::int64_t r = roundEven(std::sqrt(dx * dx + dy * dy));
        b.minX = clampToInt32(x1 - r);
        b.maxX = clampToInt32(x1 + r);
        b.minY = clampToInt32(y1 - r);
        b.maxY = clampToInt32(y1 + r);
        b.spanX = b.spanY = clampToInt32(2 * r);
    }
    const double sx = b.spanX, sy = b.spanY;
    b.length = roundEven(std::sqrt(sx * sx + sy * sy));
    b.lineAngle = lineAngleOf(b.x1, b.y1, b.x2, b.y2);
}

std::string fontNameOf(const ItemRecord* record)
{
    // At most 32 bytes after the length byte are read, whatever byte 0 says.
    const std::uint8_t n = std::min<std::uint8_t>(record->body.fontName[0], 32);
    return std::string(reinterpret_cast<const char*>(record->body.fontName + 1), n);
}

void setFontName(ItemRecord* record, const std::string& name)
{
    // Names are cut to 32 bytes, and the whole field is zeroed first so that no bytes of a longer
    // earlier name remain.
    const std::size_t n = std::min<std::size_t>(name.size(), 32);
    std::memset(record->body.fontName, 0, sizeof record->body.fontName);
    record->body.fontName[0] = static_cast<std::uint8_t>(n);
    std::memcpy(record->body.fontName + 1, name.data(), n);
}

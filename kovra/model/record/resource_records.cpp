// The application and icon nodes and the string and bitmap resources, and their records.
#include <cstddef>

#include <qencompiler/records.h>

#include "kovra/model/core/prop.h"
#include "kovra/model/nodes/app_res.h"
#include "kovra/model/nodes/icon.h"
#include "kovra/model/nodes/res_bitmap.h"
#include "kovra/model/nodes/res_string.h"
#include "kovra/model/record/prop_access.h"
#include "kovra/model/record/record_ids.h"
#include "kovra/model/record/record_io.h"

// Texts shown on the handheld go through the handheld's character set (TextOf, PutText); names
// of files are the file system's and pass unchanged (PathOf, PutPath).
namespace record {

// The names cross over: the record's appName is the object's general name property, while
// kPropAppName goes to launcherName. ReadRecord has to keep the same pairing.
void WriteRecord(const ui::AppRes& obj, PalmProject& rec) {
    rec.appName = TextOf(obj, ui::kPropName);
    rec.launcherName = TextOf(obj, ui::AppRes::kPropAppName);
    rec.dbName = TextOf(obj, ui::AppRes::kPropDbName);
    rec.version = TextOf(obj, ui::AppRes::kPropVersion);
    rec.creatorId = TextOf(obj, ui::AppRes::kPropCreatorId);
    rec.outputFile = PathOf(obj, ui::kPropFile);
    // An absent flag property is written as 0, the default of FlagOf.
    rec.locked = FlagOf(obj, ui::AppRes::kPropLocked);
    rec.hidden = FlagOf(obj, ui::AppRes::kPropHidden);
}

// Each assignment mirrors one in WriteRecord. A property the object lacks is skipped, and the
// other fields are still read.
void ReadRecord(ui::AppRes& obj, const PalmProject& rec) {
    PutText(obj, ui::kPropName, rec.appName);
    PutText(obj, ui::AppRes::kPropAppName, rec.launcherName);
    PutText(obj, ui::AppRes::kPropDbName, rec.dbName);
    PutText(obj, ui::AppRes::kPropVersion, rec.version);
    PutText(obj, ui::AppRes::kPropCreatorId, rec.creatorId);
    PutPath(obj, ui::kPropFile, rec.outputFile);
    PutFlag(obj, ui::AppRes::kPropLocked, rec.locked);
    PutFlag(obj, ui::AppRes::kPropHidden, rec.hidden);
}

// Image i lives in the property whose id is the first image's id plus i, so the ids of each series
// must stay consecutive: entry 2 of largeImages comes from kPropFirstLargeImage + 2.
void WriteRecord(const ui::Icon& obj, IconRecord& rec) {
    // One index runs through both arrays, bounded by the size of largeImages, so smallImages needs
    // at least as many entries.
    for (std::size_t i = 0; i < rec.largeImages.size(); ++i) {
        rec.largeImages[i] = PathOf(obj, ui::Icon::kPropFirstLargeImage + static_cast<int>(i));
        rec.smallImages[i] = PathOf(obj, ui::Icon::kPropFirstSmallImage + static_cast<int>(i));
    }
    rec.largeResource = TextOf(obj, ui::Icon::kPropLargeResource);
    rec.smallResource = TextOf(obj, ui::Icon::kPropSmallResource);
}

void ReadRecord(ui::Icon& obj, const IconRecord& rec) {
    // Empty entries are stored too, so an image the object had before is cleared when the record
    // has none.
    for (std::size_t i = 0; i < rec.largeImages.size(); ++i) {
        PutPath(obj, ui::Icon::kPropFirstLargeImage + static_cast<int>(i), rec.largeImages[i]);
        PutPath(obj, ui::Icon::kPropFirstSmallImage + static_cast<int>(i), rec.smallImages[i]);
    }
    PutText(obj, ui::Icon::kPropLargeResource, rec.largeResource);
    PutText(obj, ui::Icon::kPropSmallResource, rec.smallResource);
}

// The text is converted to the record's character set first and unescaped after; ReadRecord undoes
// this in reverse, escaping first and converting to UTF-8 last. A two-line text is thus one
// escaped line in the model and two lines in the record.
void WriteRecord(const ui::ResString& obj, StringRecord& rec) {
    // The model keeps the text escaped on one line; the record holds it plain, lines split by LF.
    rec.text = ui::UnescapeTextLf(TextOf(obj, ui::kPropText));
    rec.name = TextOf(obj, ui::kPropName);
    rec.id = IntOf(obj, ui::kPropId);
}

void ReadRecord(ui::ResString& obj, const StringRecord& rec) {
    PutText(obj, ui::kPropText, ui::EscapeText(rec.text));
    PutText(obj, ui::kPropName, rec.name);
    // Not a plain PutInt: the id made with the object has to go back to the pool, and an id that
    // is out of range or already claimed is refused.
    AdoptRecordId(obj, rec.id);
}

// The image files are paths and stay unchanged, while the name and the resource are texts and are
// converted. An image property that is absent gives an empty entry.
void WriteRecord(const ui::ResBitmap& obj, BitmapRecord& rec) {
    rec.name = TextOf(obj, ui::kPropName);
    for (std::size_t i = 0; i < rec.images.size(); ++i)
        rec.images[i] = PathOf(obj, ui::ResBitmap::kPropFirstImage + static_cast<int>(i));
    rec.resource = TextOf(obj, ui::ResBitmap::kPropResource);
    rec.id = IntOf(obj, ui::kPropId);
}

void ReadRecord(ui::ResBitmap& obj, const BitmapRecord& rec) {
    PutText(obj, ui::kPropName, rec.name);
    for (std::size_t i = 0; i < rec.images.size(); ++i)
        PutPath(obj, ui::ResBitmap::kPropFirstImage + static_cast<int>(i), rec.images[i]);
    PutText(obj, ui::ResBitmap::kPropResource, rec.resource);
    // The id may be refused here, so later code should read it from the object and not from the
    // record.
    AdoptRecordId(obj, rec.id);
}

}  // namespace record

/*
 * Describes a tally as a kind and a value, and finds the template holding that kind's texts.
 */
#include "data/record.h"

#include "engine/assets/templates.h"
#include "engine/scene/type.h"

namespace vantoria {

void Record::S::Describe(vantoria::Type<S>& type) {
    type.Field("t", &S::t);
    type.Field("v", &S::v);
}

// The path comes from the enumerator's name, as in "UserRecords/Kill", so the two have to be
// renamed together. A reference cannot be null, hence the throw.
const Record& Record::S::r() const {
    const Record* kind = Templates::Get().Find<Record>(fmt::format("UserRecords/{}", EnumName(t)));
    if (!kind) throw Error("there is no template for the record {}", static_cast<int>(t));
    return *kind;
}

void Record::Describe(vantoria::Type<Record>& type) {
    type.Field("title", &Record::title);
    type.Field("desc", &Record::desc);
}

}  // namespace vantoria

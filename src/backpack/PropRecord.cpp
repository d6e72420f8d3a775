#include "src/backpack/PropRecord.h"

#include "src/backpack/BackpackHostData.h"
#include "src/config/ItemAttribute.h"
#include "src/util/protobuf/FieldTable.h"

PropRecord PropRecord::fromFields(const FieldTable& item)
{
    PropRecord record;
    record.id = item["id"].asInt();
    record.count = item["count"].asInt();
    record.type = static_cast<int>(item["type"].asInt());
    record.stackable = item["stackable"].asInt();
    record.sell = static_cast<int>(item["sell"].asInt());
    record.itemlevel = static_cast<int>(item["itemlevel"].asInt());
    record.itemtype = static_cast<int>(item["itemtype"].asInt());
    return record;
}

const std::string& PropRecord::catalogueText(std::optional<std::string>& text, int attribute) const
{
    if (!text) text = BackpackHost::itemText(attribute, id);
    return *text;
}

const std::string& PropRecord::name() const { return catalogueText(name_, ItemAttribute::NAME); }

const std::string& PropRecord::displayid() const { return catalogueText(displayid_, ItemAttribute::ICON); }

const std::string& PropRecord::discrip() const
{
    return catalogueText(discrip_, ItemAttribute::DESCRIPTION);
}

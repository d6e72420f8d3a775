/*
 * Joins the picture folder to a file name and fills in the look that the popups of both panels
 * share.
 */
#include "src/PromotionsLayer/NewsprotResources.h"

namespace NewsprotResources {

std::string image(std::string_view name) { return std::string(kFolder) + std::string(name); }

NoticeLook noticeLook()
{
    NoticeLook look;
    look.font = "微软雅黑";
    look.systemFont = true;
    look.color = {0, 0, 0};
    // Above the panel's content.
    look.zOrder = 100;
    return look;
}

}  // namespace NewsprotResources

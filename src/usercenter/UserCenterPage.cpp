/*
 * Ties a page's life to its layout node: the page counts as open while that node has a parent and
 * has not been cleaned up.
 */
#include "src/usercenter/UserCenterPage.h"

#include "engine/Node.h"
#include "src/usercenter/UserCenterLayer.h"

UserCenterPage::UserCenterPage(const std::shared_ptr<UserCenterLayer>& center, std::shared_ptr<engine::Node> root)
    : center_(center), root_(std::move(root))
{
}

bool UserCenterPage::isOpen() const { return root_ && !root_->isCleanedUp() && root_->getParent(); }

void UserCenterPage::close()
{
    if (isOpen()) root_->removeFromParent();
}

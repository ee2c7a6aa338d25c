// Level and page buttons, the message box fade, the music (smallest form for now).
#include "menus/BtLevel.h"
#include "menus/BtPage.h"
#include "menus/GiftPanelCode.h"
#include "menus/MusicManager.h"

namespace sg {

void BtLevel::Start() {}
void BtLevel::SetLevelButton(int) {}
void BtLevel::UnLockButton() {}
void BtLevel::SetLevelInfo(const LevelInfo&) {}
void BtPage::Start() {}
void BtPage::SetPage() {}
void BtPage::SetUnPage() {}
void GiftPanelCode::Start() {}
void GiftPanelCode::FrameStep() {}
void GiftPanelCode::SetAlpha(float) {}
void GiftPanelCode::FindCanvasGroup() {}
void MusicManager::Start() {}
void MusicManager::PlayMain() {}
void MusicManager::PlayShop() {}
void MusicManager::PlayBattle() {}
void MusicManager::PlayClip(const std::shared_ptr<const AudioClip>&) {}

}  // namespace sg

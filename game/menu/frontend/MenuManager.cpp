/*
 * Builds the front end's pages one after another and then walks them in that same order for init,
 * registration and destruction. The order of construction matters: the two server browsers take
 * the server information page by reference, and the filter takes the internet page's pointer.
 * After that the manager mostly passes calls on, testing the page's pointer first and giving a
 * fixed answer when the page is absent.
 */
#include "game/menu/frontend/MenuManager.h"

namespace quor::gw::menu {

namespace {

// A maker that is set gets the same arguments as the page's constructor would; an empty one leads
// to the constructor.
template <class Page, class Maker, class... Args>
std::unique_ptr<Page> make(const Maker& maker, Args&... args) {
    return maker ? maker(args...) : std::make_unique<Page>(args...);
}

// The same for a page given the manager's parts after its arguments.
template <class Page, class Maker, class... Args>
std::unique_ptr<Page> makeGiven(const Maker& maker, const PageParts& parts, Args&... args) {
    return maker ? maker(args...) : std::make_unique<Page>(args..., parts);
}

// The factory is asked only while the manager is being built, so it has to be set before that;
// without it the page stays null for the manager's whole life.
template <class Page>
std::unique_ptr<Page> makeOptions(
    std::unique_ptr<Page> (IOptionsPageFactory::*maker)(MenuManager&), MenuManager& menus) {
    return optionsPageFactory ? (optionsPageFactory->*maker)(menus) : nullptr;
}

}  // namespace

// The one list of pages that init, registration and the destructor go by: a page missing from it
// would get none of the three calls in order. The callback receives the owning pointer by
// reference, which lets the destructor reset it.
template <class F>
void MenuManager::forEachPage(F&& f) {
    const auto visit = [&f](auto& page) {
        if (page)
            f(page);
    };
    visit(mProfile), visit(mGeneralOptions), visit(mSoundOptions), visit(mVideoOptions), visit(mControls);
    visit(mCreateGame), visit(mServerInfo), visit(mInternet), visit(mLan), visit(mSinglePlayer);
    visit(mCustomGame), visit(mFilter), visit(mLoadMenu);
}

// The answers object is already constructed when this body runs, so its address can be handed out.
// A caller's own answers are kept, whereas the manager entry is overwritten in every case.
MenuManager::MenuManager(const PageMakers& makers, const PageParts& parts) : mParts(parts) {
    // The pages reach the manager's answers and the pages made after them through the manager.
    if (!mParts.pages)
        mParts.pages = &mAnswers;
    mParts.manager = this;
    // The options pages receive a manager that is still being built: during their construction the
    // getters of the pages below still return null.
    mProfile = makeOptions(&IOptionsPageFactory::makeProfile, *this);
    mGeneralOptions = makeOptions(&IOptionsPageFactory::makeGeneralOptions, *this);
    mSoundOptions = makeOptions(&IOptionsPageFactory::makeSoundOptions, *this);
    mVideoOptions = makeOptions(&IOptionsPageFactory::makeVideoOptions, *this);
    mControls = makeOptions(&IOptionsPageFactory::makeControls, *this);
    mCreateGame = makeGiven<CreateGameMenu>(makers.createGame, mParts);
    mServerInfo = makeGiven<ServerInfo>(makers.serverInfo, mParts);
    // The server information page is dereferenced here and for the LAN browser, so a maker for it
    // must not return null.
    mInternet = makeGiven<InternetMenu>(makers.internet, mParts, *mServerInfo);
    mLan = makeGiven<LanMenu>(makers.lan, mParts, *mServerInfo);
    // The single-player pages and the loading screen reach the profile, the loading screen and the pages' answers
    // through this manager.
    const PageReach around{mParts};
    mSinglePlayer = make<SingleplayerMenu>(makers.singlePlayer, around);
    mCustomGame = make<CustomGameMenu>(makers.customGame, mParts);
    // The filter gets the profile as a function, so the name is looked up at each call and follows
    // later changes; without a profile page it is "".
    mFilter =
        makers.filter
            ? makers.filter()
            : std::make_unique<Filter>(Filter::Neighbours{mInternet.get(), [this] { return getProfile(); }}, mParts);
    mLoadMenu = make<GwLoadMenu>(makers.loadMenu, around);
}

// Resetting here also keeps the answers and the clipboard alive while the pages go, since those
// members are declared after the pages and would otherwise be destroyed before them.
MenuManager::~MenuManager() {
    // Profile first, loading screen last: the members would go the other way round.
    forEachPage([](auto& page) { page.reset(); });
}

void MenuManager::init(vyne::System* system) {
    mSystem = system;
    forEachPage([system](auto& page) { page->init(system); });
}

bool MenuManager::registerMenuData() {
    forEachPage([](auto& page) { page->registerMenuData(); });
    return true;
}

bool MenuManager::registerMenuFunctions() {
    forEachPage([](auto& page) { page->registerMenuFunctions(); });
    return true;
}

void MenuManager::done() {
    if (mServerInfo)
        mServerInfo->done();
}

void MenuManager::update() {
    if (mSoundOptions)
        mSoundOptions->update();
    if (mVideoOptions)
        mVideoOptions->update();
}

void MenuManager::initProfile() {
    if (mProfile)
        mProfile->loadProfile();
}

void MenuManager::setProfile(const std::string& name) {
    if (mProfile)
        mProfile->setProfile(name);
}

std::string MenuManager::getProfile() { return mProfile ? mProfile->getProfile() : std::string(); }

bool MenuManager::getShowProfile() { return mProfile && mProfile->getShowProfile(); }

int MenuManager::getShowMainProfile() { return mProfile ? mProfile->getShowMainProfile() : 0; }

// The result is a reference in both cases, so without a video page a caller's changes land in the
// manager's own default values.
tal2::menu::VideoOptions& MenuManager::getVideoOptions() {
    return mVideoOptions ? mVideoOptions->getVideoOptions() : mDefaultVideoOptions;
}

void MenuManager::updateFontsResolution() {
    if (mVideoOptions)
        mVideoOptions->updateFontsResolution();
}

void MenuManager::setMenuDisplayMode() {
    if (mVideoOptions)
        mVideoOptions->setMenuDisplayMode();
}

void MenuManager::restoreGameDisplayMode() {
    if (mVideoOptions)
        mVideoOptions->restoreGameDisplayMode();
}

void MenuManager::initMouseScale() {
    if (mControls)
        mControls->initMouseScale();
}

// Without a general options page the answer is 0, which lineSpeedType treats as no choice and
// keeps the current connection type.
int MenuManager::getLineSpeed() { return mGeneralOptions ? mGeneralOptions->getLineSpeed() : 0; }

}  // namespace quor::gw::menu

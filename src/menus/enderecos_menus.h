#pragma once
// The outside web sites the menus open besides the maker's own: each is a
// setting of Quorvex\Servidores with a built-in default (an empty setting
// counts as absent), scheme and host without a closing "/".
#include <string>

namespace qv {

std::string SiteVideos();          // "SiteVideos": the video-show site of the lessons menu
std::string SitePortalEducativo(); // "SitePortalEducativo": the maker's course portal
std::string SiteRoteamento();      // "SiteRoteamento": the routing service's site (ready robots)
std::string SiteBolsa();           // "SiteBolsa": the stock exchange's public site (index portfolios)
std::string SiteBusca();           // "SiteBusca": the web search engine (company data)
std::string SiteRedeSocial();      // "SiteRedeSocial": the product's page on the social network
// The domains (host only) of the two news portals whose headline links the
// news bar repairs before opening them: "PortalNoticias1" (page names in
// upper case), "PortalNoticias2" (parameter names in camel case).
std::string PortalNoticias1();
std::string PortalNoticias2();

// What the menus show as the names of the video site and of the portal.
std::string NomeSiteVideos();
std::string NomePortalEducativo();

}  // namespace qv

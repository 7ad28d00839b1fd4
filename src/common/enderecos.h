#pragma once
// The maker's addresses, settings of the deployment with built-in defaults:
// Quorvex\Servidores\SitePrincipal, EmailSuporte, SiteClassico and
// SiteInternacional.
#include <string>

namespace qv {

// The main web site, scheme and host without a closing "/" (the database and
// program archives, the forum and the help pages come from it). Default
// "https://www.quorvex.com.br"; an empty setting counts as absent.
std::string SitePrincipal();

// The support e-mail address. Default "suporte@quorvex.com.br".
std::string EmailSuporte();

// The classic quote feed's host, scheme and host without a closing "/"
// (https takes TLS). Default "http://classico.quorvex.com.br".
std::string SiteClassico();

// The web host of the international quote provider whose disclaimer the
// terms of foreign quotes show. Default "https://www.google.com".
std::string SiteInternacional();

}  // namespace qv

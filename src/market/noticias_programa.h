#pragma once
// The chart program's news window: the list from the service's news page
// and an item opened as "not.html" in the program folder, shown in the
// user's browser or in an internal page window by preference.
#include <string>

#include "market/lista_noticias.h"

namespace qv {

struct ServicosBusca;
class NavegadorInterno;

// The item page of the service: D, H, Ti (the headline's length in
// characters) and T, each percent-encoded.
std::string UrlItemNoticia(const std::string& site, const ItemNoticia& item);

// "<head><title>" + the headline HTML-escaped + "</title></head>" + the page.
std::string PaginaNoticia(const std::string& titulo, const std::string& pagina);

// Opens the one news window of the process (created when missing).
void AbreJanelaNoticiasPrograma();
// Its place to the settings (the chart window's exit).
void GravaPosicaoNoticiasPrograma();
// Closes it when open (the connect command's change of session).
void FechaJanelaNoticiasPrograma();

}  // namespace qv

#pragma once
// The chart program's news window: the list from the service's news page
// and an item opened as "not.html" in the program folder, shown in the
// user's browser or in an internal page window by preference.
#include <optional>
#include <string>

#include "market/lista_noticias.h"

namespace qv {

struct ServicosBusca;
class NavegadorInterno;
class GraficoConsultado;
class GraficosDoProcesso;

// The news window's list, items and sounds, through chart window 1 of the
// process's windows: its fetches, browser and boxes.
class NoticiasDoPrograma : public FonteNoticias {
 public:
  NoticiasDoPrograma(const GraficosDoProcesso& graficos, GraficoConsultado& janela1)
      : graficos_(graficos), janela1_(janela1) {}
  std::optional<std::string> ListaNoticias(const std::string& fontes, const std::string& linhas,
                                           const std::string& data, const std::string& filtro) override;
  void AbreNoticia(const ItemNoticia& item) override;
  void TocaSom(const std::string& arquivo) override;
  std::string EscolheSom(const std::string& pasta) override;

 private:
  const GraficosDoProcesso& graficos_;
  GraficoConsultado& janela1_;
};

// The item page of the service: D, H, Ti (the headline's length in
// characters) and T, each percent-encoded.
std::string UrlItemNoticia(const std::string& site, const ItemNoticia& item);

// "<head><title>" + the headline HTML-escaped + "</title></head>" + the page.
std::string PaginaNoticia(const std::string& titulo, const std::string& pagina);

// Opens the one news window of the process (created when missing) over
// `fonte`, which outlives it.
void AbreJanelaNoticiasPrograma(FonteNoticias& fonte);
// Its place to the settings (the chart window's exit).
void GravaPosicaoNoticiasPrograma();
// Closes it when open (the connect command's change of session).
void FechaJanelaNoticiasPrograma();

}  // namespace qv

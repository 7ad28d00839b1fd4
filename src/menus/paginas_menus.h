#pragma once
// The web pages the Indicators, Help and chart-analysis menus open: which
// address, under which title and by which road, computed from the clicked
// item and the session's values. Opening them is AbrePagina's job.
//
// Values that come from outside the program (symbols, the user's e-mail
// address, names the service lists) are percent-encoded where they enter an
// address, so none of them can add a parameter or change the page asked for.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class NavegadorInterno;

enum class ViaPagina {
  Navegador,       // the user's browser (the shell's "Open")
  JanelaPrograma,  // AbreNavegador: the program's browser window, or the user's browser by preference
};

struct PaginaWeb {
  ViaPagina via = ViaPagina::Navegador;
  std::string titulo;  // caption of the program's browser window
  std::string url;
  bool operator==(const PaginaWeb&) const = default;
};

// Opens the page by its road; a failure is not reported, as the shell's was not.
void AbrePagina(NavegadorInterno& navegador, const PaginaWeb& pagina);

// A menu caption as a window title: every "&" removed.
std::string SemAcelerador(std::string_view legenda);
// A value from outside the program, ready to follow "=" in a query.
std::string ValorURL(std::string_view valor);

// ---- Indicators menu (a6): pages about the symbol of chart window 1 ----

// "Ver correções de preço deste &Ativo": the symbol typed in the ticker box.
PaginaWeb PaginaAjustes(std::string_view siteServico, std::string_view simbolo);
// "&Demonstração Financeira Resumida": the symbol loaded (the box's tag).
PaginaWeb PaginaDemonstracaoResumida(std::string_view siteServico, std::string_view simboloCarregado);
// "&Dados da Companhia" (Ctrl+Shift+F1): the search engine's finance results.
PaginaWeb PaginaDadosCompanhia(std::string_view simbolo);
// The items of mnuIndicadores, chosen by their caption as written in the
// menu ("&" included); nothing for any other caption (separators).
std::optional<PaginaWeb> PaginaIndicadores(std::string_view siteServico, std::string_view legenda);
// The company-fundamentals submenu (mnuAF): its items by caption.
std::optional<PaginaWeb> PaginaFundamentos(std::string_view siteServico, std::string_view legenda,
                                           std::string_view simbolo);

// ---- Help menu (a8) and the study help columns ----

enum class AcaoAjuda { Nenhuma, Pagina, ComandosGerais, AtualizaVersao, Sobre, VersaoBeta };
struct ComandoAjuda {
  AcaoAjuda acao = AcaoAjuda::Nenhuma;
  PaginaWeb pagina;  // for Pagina
};
// mnuAjuda by the clicked item's caption (exact: case, accents and "&" count).
ComandoAjuda ComandoMenuAjuda(std::string_view legenda, std::string_view email);

enum class GrupoAjuda { Estudos, Osciladores, Rastreadores };  // mnuAjudaEst, mnuAjudaOsc, mnuAjudaRT
// The help item of a study column by its caption; nothing for blank items
// and separators.
std::optional<PaginaWeb> PaginaAjudaEstudo(GrupoAjuda grupo, std::string_view legenda, std::string_view email);
// The text of the "Ajuda - Comandos Gerais" box.
std::string TextoComandosGerais();
// Where the beta build is fetched from.
std::string UrlVersaoBeta(std::string_view siteServico);

// ---- Videos and courses (mnuAgr(0)), ready robots, analyses ----

enum class GrupoVideo { Videos, Palestras, Introducao, AnaliseTecnica, SuperSinais, Robo };  // mnuVC, mnuVC_P, ...
// The page of an item of the lessons menus by its index (these menus select
// by index); nothing for submenu headers and separators. offline: the
// session is the off-line one, which the pages are told.
std::optional<PaginaWeb> PaginaVideo(GrupoVideo grupo, int indice, bool offline);
// "Ajuda: Descrição completa dos Robôs Prontos".
PaginaWeb PaginaAjudaRobos();
inline constexpr std::string_view kLegendaAjudaRobos = "Ajuda: Descrição completa dos Robôs Prontos";

}  // namespace qv

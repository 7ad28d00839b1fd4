/*
 * Computes the web pages behind the menus and opens them. Most functions look a caption up in a
 * constant table, join a site's base address to the row's path and return a PaginaWeb; the lessons
 * menus go by index instead. NaJanela and NoNavegador fix the road when the page is built, and
 * AbrePagina later follows it. Because building and opening are separate, an address can be
 * checked without opening anything. An unknown caption or index gives an empty result, or
 * AcaoAjuda::Nenhuma in the Help menu.
 */
#include "menus/paginas_menus.h"

#include "common/enderecos.h"
#include "common/navegador.h"
#include "common/shell.h"
#include "data/codifica_url.h"
#include "menus/abre_no_desktop.h"
#include "menus/enderecos_menus.h"

#include <string>

namespace qv {
namespace {

std::string Texto(std::string_view a) { return std::string(a); }

PaginaWeb NaJanela(std::string titulo, std::string url) {
  return {ViaPagina::JanelaPrograma, std::move(titulo), std::move(url)};
}
// The title stays empty because AbrePagina reads it only for the program's window.
PaginaWeb NoNavegador(std::string url) { return {ViaPagina::Navegador, {}, std::move(url)}; }

// A study-help row: either a page of the public site or the date of the
// newsletter that explains the study.
struct LinhaAjuda {
  std::string_view legenda;
  std::string_view pagina;  // path and query, or empty for a dated page
  std::string_view data;    // dd/mm/yyyy
};

// Each row fills either pagina or data, never both. ProcuraAjuda tests pagina first, so a date set
// beside a path would be ignored.
constexpr LinhaAjuda kAjudaEstudos[] = {
    {"Ajuda - Auto", "", "03/11/2008"},
    {"Ajuda - Comp", "/ajuda/ajuda.asp?id=5#1", ""},
    {"Ajuda - LT", "/ajuda/ajuda.asp?id=5#1", ""},
    {"Ajuda - Canais", "/ajuda/ajuda.asp?id=5#2", ""},
    {"Ajuda - GAP", "", "30/06/2008"},
    {"Ajuda - Topo", "", "29/09/2008"},
    {"Ajuda - Pivot", "", "19/05/2008"},
    {"Ajuda - Parab", "", "23/06/2008"},
    {"Ajuda - HiLo", "", "27/10/2008"},
    {"Ajuda - EP", "/ajuda/ajuda.asp?id=43", ""},
    {"Ajuda - Env", "/ajuda/ajuda.asp?id=5#3", ""},
    {"Ajuda - MM", "", "24/03/2008"},
    {"Ajuda - Alarme", "/ajuda/ajuda.asp?id=5#4", ""},
};

// These rows are all dated, so whether their page opens in the program's window or in the browser
// depends on the e-mail address alone.
constexpr LinhaAjuda kAjudaOsciladores[] = {
    {"Ajuda - EL", "", "14/07/2008"},      {"Ajuda - ER", "", "17/11/2008"},
    {"Ajuda - IFR", "", "17/12/2007"},     {"Ajuda - Momento", "", "01/09/2008"},
    {"Ajuda - OBV", "", "28/04/2008"},     {"Ajuda - Ind P/L", "", "12/01/2009"},
    {"Ajuda - Osc Didi", "", "12/05/2008"}, {"Ajuda - IF Elder", "", "24/11/2008"},
    {"Ajuda - CCI", "", "08/09/2008"},
};

constexpr LinhaAjuda kAjudaRastreadores[] = {
    {"Ajuda - BB", "", "07/07/2008"},   {"Ajuda - Didi", "", "12/05/2008"},
    {"Ajuda - MACD", "", "24/12/2007"}, {"Ajuda - DMI", "", "22/09/2008"},
    {"Ajuda - Trix", "", "10/11/2008"},
};

// A dated help page: with an e-mail address the newsletter page for the
// subscriber in the program's window, else the public one in the browser.
PaginaWeb PaginaDatada(std::string_view legenda, std::string_view data, std::string_view email) {
  // The date comes from the constant tables and is joined as it stands, slashes included; the
  // e-mail address comes from outside and goes through ValorURL. For "Ajuda - Trix" the query
  // begins "Data=10/11/2008" on both roads, but the public page gets an empty Email value.
  if (!email.empty())
    return NaJanela(Texto(legenda),
                    SitePrincipal() + "/newsletter/zq.asp?Data=" + Texto(data) + "&Email=" + ValorURL(email));
  return NoNavegador(SitePrincipal() + "/newsletter/default.asp?Data=" + Texto(data) + "&Email=");
}

// The array length is deduced from the argument, so the tables of 13, 9 and 5 rows share this one
// search. The first row with the exact caption wins.
template <size_t N>
std::optional<PaginaWeb> ProcuraAjuda(const LinhaAjuda (&tabela)[N], std::string_view legenda,
                                      std::string_view email) {
  for (const LinhaAjuda& l : tabela) {
    if (l.legenda != legenda) continue;
    if (!l.pagina.empty()) return NoNavegador(SitePrincipal() + Texto(l.pagina));
    return PaginaDatada(legenda, l.data, email);
  }
  return std::nullopt;
}

// The path carries no host, which lets the same row type serve the data service, the exchange and
// the main site. Paths begin with "/", so the base address joined before them must not end in one.
struct LinhaPagina {
  std::string_view legenda;
  std::string_view caminho;
};

}  // namespace

// The browser road passes on only the address; "a página" is a fixed description, not the page's
// title.
void AbrePagina(NavegadorInterno& navegador, const PaginaWeb& pagina) {
  if (pagina.via == ViaPagina::JanelaPrograma)
    AbreNavegador(navegador, pagina.titulo, pagina.url);
  else
    AbreNoDesktop(pagina.url, "a página");
}

// "Com&paração" becomes "Comparação". In UTF-8 the byte of "&" never occurs inside an accented
// letter, so going byte by byte splits none.
std::string SemAcelerador(std::string_view legenda) {
  std::string texto;
  for (char c : legenda)
    if (c != '&') texto += c;
  return texto;
}

std::string ValorURL(std::string_view valor) { return CodificaURL(valor, true); }

// ---- Indicators ----

PaginaWeb PaginaAjustes(std::string_view siteServico, std::string_view simbolo) {
  return NaJanela("Ver correções de preço deste Ativo",
                  Texto(siteServico) + "/cotacoes/ajustes.asp?Ativo=" + ValorURL(simbolo));
}

// The symbol is used twice in different forms: as it is in the title, which people read, and
// encoded in the address.
PaginaWeb PaginaDemonstracaoResumida(std::string_view siteServico, std::string_view simboloCarregado) {
  return NaJanela("Demonstração Financeira Resumida de " + Texto(simboloCarregado),
                  Texto(siteServico) + "/fundamentalista/default.asp?Tipo=7&Ativo=" + ValorURL(simboloCarregado));
}

PaginaWeb PaginaDadosCompanhia(std::string_view simbolo) {
  // q, source, tbm and sa ask for the finance results; the search engine's
  // own opaque session values are not sent.
  return NaJanela("Dados da Companhia",
                  SiteBusca() + "/search?q=" + ValorURL(simbolo) + "&source=lnms&tbm=fin&sa=X");
}

// The caption is compared with its "&" still in place and loses it only for the title. A new or
// renamed menu item therefore needs the same spelling here, accents and "&" included, or it opens
// nothing.
std::optional<PaginaWeb> PaginaIndicadores(std::string_view siteServico, std::string_view legenda) {
  static constexpr LinhaPagina kServico[] = {
      {"Com&paração entre Fundamentos Selecionados", "/fundamentalista/compsel.asp"},
      {"C&ronograma de Eventos Corporativos", "/fundamentalista/estrategia.asp?Tipo=4"},
      {"&Capital Social das Empresas", "/fundamentalista/estrategia.asp?Tipo=3"},
      {"Classificação &Setorial", "/fundamentalista/estrategia.asp?Tipo=1"},
      {"Dados &Financeiros Selecionados", "/fundamentalista/estrategia.asp?Tipo=2"},
  };
  // "Teórica Diária" is the four-month summary and "Atual" the theoretical
  // one, as the exchange names its pages.
  static constexpr LinhaPagina kBolsa[] = {
      {"Carteira do Índice Bovespa &Teórica Diária",
       "/indices/ResumoCarteiraQuadrimestre.aspx?Indice=Ibovespa&idioma=pt-br"},
      {"Carteira do Í&ndice Bovespa Atual", "/indices/ResumoCarteiraTeorica.aspx?Indice=Ibovespa&idioma=pt-br"},
  };
  // The two tables are searched apart because their paths belong to different hosts: siteServico
  // for the first, SiteBolsa for the second.
  for (const LinhaPagina& l : kServico)
    if (l.legenda == legenda) return NaJanela(SemAcelerador(legenda), Texto(siteServico) + Texto(l.caminho));
  for (const LinhaPagina& l : kBolsa)
    if (l.legenda == legenda) return NaJanela(SemAcelerador(legenda), SiteBolsa() + Texto(l.caminho));
  return std::nullopt;
}

std::optional<PaginaWeb> PaginaFundamentos(std::string_view siteServico, std::string_view legenda,
                                           std::string_view simbolo) {
  // Each path ends in "Ativo=" so that the encoded symbol can simply be appended; a further
  // parameter has to go before it. "&Eventos Corporativos" for ABCD4 ends in
  // "?Tipo=4&Ativo=ABCD4".
  static constexpr LinhaPagina kItens[] = {
      {"Procura por Demonstrativos", "/fundamentalista/default.asp?Tipo=2&Ativo="},
      {"Informaçõess Trimestrais - ITR (último)", "/fundamentalista/default.asp?Tipo=2&Sub=1&Ativo="},
      {"Informações Anuais - IAN (último)", "/fundamentalista/default.asp?Tipo=2&Sub=2&Ativo="},
      {"Demonstrações Financeiras Padronizadas - DFP (último)", "/fundamentalista/default.asp?Tipo=2&Sub=3&Ativo="},
      {"&Informações Relevantes", "/fundamentalista/default.asp?Tipo=3&Ativo="},
      {"&Eventos Corporativos", "/fundamentalista/default.asp?Tipo=4&Ativo="},
      {"&Proventos em Dinheiro", "/fundamentalista/default.asp?Tipo=5&Ativo="},
      {"&Histórico de Cotações/Negócios", "/fundamentalista/default.asp?Tipo=6&Ativo="},
  };
  for (const LinhaPagina& l : kItens)
    if (l.legenda == legenda)
      return NaJanela(SemAcelerador(legenda), Texto(siteServico) + Texto(l.caminho) + ValorURL(simbolo));
  return std::nullopt;
}

// ---- Help ----

ComandoAjuda ComandoMenuAjuda(std::string_view legenda, std::string_view email) {
  static constexpr LinhaPagina kPaginas[] = {
      {"&Ajuda Geral", "/ajuda"},
      {"A&uto Análise", "/ajuda/ajuda.asp?id=40"},
      {"&Funcionalidades do Programa", "/forum/a1"},
      {"&Carteira de Ativos", "/forum/a2"},
      {"&Estratégias de Compra e Venda", "/forum/a3"},
      {"Corretoras Cre&denciadas", "/ajuda/ajuda.asp?id=25"},
      {"&Roteamento de Ordens", "/ajuda/ajuda.asp?id=24"},
      {"&Boleta de Ordens", "/ajuda/ajuda.asp?id=26"},
      {"Verificar &Ordens", "/ajuda/ajuda.asp?id=30"},
  };
  // Every row of this table opens in the user's browser, with no e-mail address added.
  for (const LinhaPagina& l : kPaginas)
    if (l.legenda == legenda) return {AcaoAjuda::Pagina, NoNavegador(SitePrincipal() + Texto(l.caminho))};
  if (legenda == "Vídeo-A&ulas") return {AcaoAjuda::Pagina, NoNavegador(SiteVideos())};
  // This dated page does not go through PaginaDatada: it stays in the browser even when there is
  // an e-mail address, which is then sent along encoded. Without one, the address ends in
  // "Email=".
  if (legenda == "Dúvidas sobre &Tributação")
    return {AcaoAjuda::Pagina,
            NoNavegador(SitePrincipal() + "/newsletter/default.asp?Data=13/10/2008&Email=" + ValorURL(email))};
  // This and the next three captions carry no page. The caller has to act on acao and leave pagina
  // alone.
  if (legenda == "Comandos &Gerais") return {AcaoAjuda::ComandosGerais, {}};
  if (legenda == "Atualizar Versão") return {AcaoAjuda::AtualizaVersao, {}};
  if (legenda == "&Sobre") return {AcaoAjuda::Sobre, {}};
  if (legenda == "Instalar Versão Beta de Testes") return {AcaoAjuda::VersaoBeta, {}};
  // Separators and unknown captions end here, with Nenhuma and an empty page.
  return {};
}

// The group limits the search to its own column: "Ajuda - MACD" is found under Rastreadores but
// gives nothing under Estudos.
std::optional<PaginaWeb> PaginaAjudaEstudo(GrupoAjuda grupo, std::string_view legenda, std::string_view email) {
  switch (grupo) {
    case GrupoAjuda::Estudos:
      return ProcuraAjuda(kAjudaEstudos, legenda, email);
    case GrupoAjuda::Osciladores:
      return ProcuraAjuda(kAjudaOsciladores, legenda, email);
    case GrupoAjuda::Rastreadores:
      return ProcuraAjuda(kAjudaRastreadores, legenda, email);
  }
  return std::nullopt;
}

std::string TextoComandosGerais() {
  // tecla puts the key name in quotes and shift builds on it, so shift("0") reads "Shift" + "0"
  // with both names quoted.
  const auto tecla = [](std::string_view t) { return "\"" + Texto(t) + "\""; };
  const auto shift = [&](std::string_view t) { return tecla("Shift") + " + " + tecla(t); };
  const std::string linhas[] = {
      "Digite as seguintes teclas sobre o gráfico para as funções:",
      "",
      tecla("+") + " = Usado para aumentar o zoom do gráfico ou diminir o número de dias.",
      tecla("-") + " = Usado para diminuir o zoom do gráfico ou aumentar o número de dias.",
      shift("Seta Esquerda") + " = Usado para mover o gráfico para a esquerda.",
      shift("Seta Direita") + " = Usado para mover o gráfico para a direita.",
      shift("Seta Cima") + " = Usado para aumentar o máximo do eixo Y (cotações) do gráfico.",
      shift("Seta Baixo") + " = Usado para diminuir o mínimo do eixo Y (cotações) do gráfico.",
      shift("0") + " = Restaura as escalas padrão do gráfico.",
      "",
      "Digite o caracter $ após o ticker do ativo para vê-lo dolarizado, exemplo IBOV e IBOV$.",
      "",
      "Para trocar o ativo ou o número de dias de exibição altere-os em seus respectivos",
      "campos e tecle [ENTER].",
      "",
      "Para tirar outras dúvidas quanto ao uso acesse os serviços de CHAT e FÓRUM deste",
      "software através do menu Arquivo.",
  };
  // The first line starts the text and each later one brings its own line break in front, so none
  // is left at the end. The empty entries become blank lines. The array must keep at least one
  // entry.
  std::string texto = linhas[0];
  for (size_t i = 1; i < std::size(linhas); ++i) texto += "\r\n" + linhas[i];
  return texto;
}

std::string UrlVersaoBeta(std::string_view siteServico) { return Texto(siteServico) + "/v5/BorvelBeta.exe"; }

// ---- Videos and courses ----

std::optional<PaginaWeb> PaginaVideo(GrupoVideo grupo, int indice, bool offline) {
  // The pages learn the session kind from the O parameter, which every address below carries
  // except the one built from SiteVideos.
  const std::string origem = offline ? "OffLine.mnu" : "OnLine";
  // Recorded lessons are addressed by number and courses by a text code. The cases below turn menu
  // positions into those numbers.
  const auto aula = [&](int n) {
    return NoNavegador(SitePortalEducativo() + "/web/?A=Gravado&CursoID=" + std::to_string(n) + "&O=" + origem);
  };
  const auto curso = [&](std::string_view codigo) {
    return NoNavegador(SitePortalEducativo() + "/web/?A=Detalhes&Curso=" + Texto(codigo) + "&O=" + origem);
  };
  // The indexes are menu positions, so adding or moving an item in one of these menus means
  // changing its case here.
  switch (grupo) {
    case GrupoVideo::Videos:
      if (indice == 0) return NoNavegador(SitePrincipal() + "/youtube/?O=" + origem);
      if (indice == 1) return NoNavegador(SiteVideos() + "/");
      if (indice == 7) return NoNavegador(SitePortalEducativo() + "/web/?O=" + origem);
      return std::nullopt;  // 2 to 6 open their submenus
    case GrupoVideo::Palestras:
      // The talks count downwards: items 0, 1 and 2 open lessons 9, 8 and 7.
      if (indice >= 0 && indice <= 2) return aula(9 - indice);
      return std::nullopt;
    case GrupoVideo::Introducao:
      // Items 0 and 1 open lessons 1 and 2. Item 2 falls through to nothing, and item 3 opens the
      // course.
      if (indice == 0 || indice == 1) return aula(indice + 1);
      if (indice == 3) return curso("Intro");
      return std::nullopt;
    case GrupoVideo::AnaliseTecnica:
      // Items 0 to 3 open lessons 3 to 6; item 4 gives nothing.
      if (indice >= 0 && indice <= 3) return aula(indice + 3);
      if (indice == 5) return curso("AT1");
      return std::nullopt;
    case GrupoVideo::SuperSinais:
      // Items 0 to 3 open lessons 11 to 14.
      if (indice >= 0 && indice <= 3) return aula(indice + 11);
      if (indice == 5) return curso("SS");
      return std::nullopt;
    case GrupoVideo::Robo:
      // This group has one lesson fewer, 18 to 20, so its course sits at item 4 instead of 5.
      if (indice >= 0 && indice <= 2) return aula(indice + 18);
      if (indice == 4) return curso("Robo");
      return std::nullopt;
  }
  return std::nullopt;
}

PaginaWeb PaginaAjudaRobos() { return NoNavegador(SiteRoteamento() + "/site/?A=Tarimba&B=Robo"); }

}  // namespace qv

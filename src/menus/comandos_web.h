#pragma once
// The chart commands that lead out of the chart to the service and the
// product's site: the Portfolio menu, the social-network image, the news
// bar's headline links and the technical-analysis comment of a symbol.
// What the commands open and fetch is computed here from the clicked item
// and the session's values; the windows only carry it out.
#include "menus/paginas_menus.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// ---- Portfolio menu (mnuCart_Click), by the clicked item's caption ----
enum class AcaoCarteira { Nenhuma, Carteira, Roteador, VerificaOrdens, BlackScholes, CadastroOpcoes };
AcaoCarteira AcaoMenuCarteira(std::string_view legenda);
// "Cadastro de Opções (Call e Put)": the product site's option registration.
PaginaWeb PaginaCadastroOpcoes(std::string_view siteProduto);

// The header's social-network image: the product site's media page first,
// then the product's page on the social network, both in the user's browser.
std::vector<PaginaWeb> PaginasRedeSocial(std::string_view siteProduto, std::string_view redeSocial);

// ---- News bar ----
// The headline line (1 to 3) under a click at `yTwips` from the label's top.
int LinhaDaManchete(int yTwips);
// The settings key of a headline line of chart window `janela`:
// janela + 100, ".", the line as four digits ("101.0002").
std::string ChaveManchete(int janela, int linha);
// The link of a headline record ("headline|link"), repaired as the two news
// portals need; nothing when it is not an http(s) address.
std::optional<std::string> LinkDaManchete(std::string_view registro, std::string_view portal1,
                                          std::string_view portal2);

// ---- Technical-analysis comment (frmATShow) ----
// The comment page of the product's site for a symbol. The user's CPF goes
// along only over https: it identifies the user and must not cross the
// network in the clear.
std::string UrlComentarioAnalise(std::string_view siteProduto, std::string_view simbolo, std::string_view cpf);
struct ComentarioAnalise {
  std::string hora;     // "Comentário feito em " and the comment's date and time
  std::string aviso;    // the disclaimer
  std::string texto;    // the comment, "|@|" turned into line breaks
};
// The reply "date@disclaimer@comment": only the first two "@" separate
// fields; a reply without them leaves the later fields empty.
ComentarioAnalise LeComentarioAnalise(std::string_view resposta);

}  // namespace qv

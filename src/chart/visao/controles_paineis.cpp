/*
 * Handles the pane arrangement box and the text search over the list of studies. In the box, the
 * order book entry is a switch and not an arrangement, and the two can exclude each other.
 * graf2zDica holds the last accepted arrangement, and a refused or cancelled choice puts the box
 * text back to it. The search works on the index text it is given and keeps no state.
 */
#include "chart/visao/controles_paineis.h"

#include "chart/carga/chaves_grafico.h"
#include "common/conversoes.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/textos.h"

#include <cstdlib>

namespace qv {

namespace {

constexpr std::string_view kLivro = "Livro de Ofertas";

bool LadoALado(std::string_view texto) { return texto.find("Vertical") != std::string_view::npos; }

// Search text and index text both go through here, so case and accents cannot prevent a match.
std::string Comparavel(std::string_view t) { return Minusculas(TiraAcentos(t)); }

}  // namespace

int IndiceGraf2(std::string_view texto) {
  for (int i = 0; i < static_cast<int>(std::size(kItensGraf2)); ++i)
    if (kItensGraf2[i] == texto && texto != "---") return i;
  // The "---" entries also end here, so picking one counts as no arrangement.
  return -1;
}

int LayoutInicial(int indiceGuardado) {
  // A stored index may not fit the list, so it is checked before it is used as a subscript.
  if (indiceGuardado < 0 || indiceGuardado >= static_cast<int>(std::size(kItensGraf2))) return 0;
  if (kItensGraf2[indiceGuardado] == "---") return 0;
  return indiceGuardado;
}

void ClicaGraf2z(EstadoJanelaGrafico& e, const std::string& texto, bool online, const ServicosControles& g) {
  if (texto == kLivro) {
    // Switching the book off comes first and needs neither a connection nor a particular
    // arrangement.
    if (e.MostraBook) {
      e.MostraBook = false;
    } else if (LadoALado(e.graf2zDica)) {
      g.avisa(std::string("Advertência"),
            std::string("Esta visualização não permite o Livro de Ofertas.\r\n"
                        "Mude para visualização Horizontal para continuar."));
      e.graf2zTexto = e.graf2zDica;
      return;
    } else if (online) {
      e.MostraBook = true;
    }
    // The box goes back to the arrangement name even when the book was switched, as the book's
    // entry is never a lasting choice. Off-line nothing switches, but the panes are still laid
    // out.
    e.graf2zTexto = e.graf2zDica;
    g.organizaPaineis();
    return;
  }
  if (IndiceGraf2(texto) < 0) {
    e.graf2zTexto = e.graf2zDica;
    return;
  }
  if (LadoALado(texto) && online && e.MostraBook) {
    // Asked before anything is stored, so that a No leaves both the book and the arrangement as
    // they were.
    const bool sim = g.pergunta("Pergunta", "Esta visualização desliga o Livro de Ofertas.\r\nDeseja continuar?");
    if (!sim) {
      e.graf2zTexto = e.graf2zDica;
      return;
    }
    e.MostraBook = false;
  }
  e.graf2zDica = texto;
  e.graf2zTexto = texto;
  // Tag "I" records the choice without applying it and is used up by one call.
  if (e.graf2zTag == "I") {
    e.graf2zTag.clear();
    return;
  }
  // The tag reads "Z" just while cboGraf2_Click runs, and is emptied before the panes are laid
  // out.
  e.graf2zTag = "Z";
  e.cboGraf2 = IndiceGraf2(texto);
  g.cboGraf2_Click();
  e.graf2zTag.clear();
  g.organizaPaineis();
}

std::vector<LinhaBuscaEstudo> BuscaEstudos(std::string_view busca, std::string_view indice) {
  const std::string procura = Comparavel(AparaEspacos(busca));
  // The length is taken after trimming and accent removal, so surrounding spaces do not count
  // towards the three.
  if (procura.size() < 3) return {{"Digite ao menos 3 letras do estudo acima", 0, true}};
  std::vector<LinhaBuscaEstudo> linhas;
  constexpr std::string_view kFim = "\xC2\xA3";  // £
  constexpr std::string_view kMenu = "menu Estudos";
  size_t inicio = 0;
  while (inicio < indice.size()) {
    size_t fim = indice.find(kFim, inicio);
    if (fim == std::string_view::npos) fim = indice.size();
    const std::string_view item = indice.substr(inicio, fim - inicio);
    // For the last item this lands past the end of the text, which ends the loop.
    inicio = fim + kFim.size();
    const size_t b1 = item.find('|');
    if (b1 == std::string_view::npos) continue;
    const size_t b2 = item.find('|', b1 + 1);
    const std::string_view nome = item.substr(0, b1);
    const std::string_view menu = item.substr(b1 + 1, b2 == std::string_view::npos ? std::string_view::npos : b2 - b1 - 1);
    // An item without a second bar, or with text that is no number there, gets id 0.
    const long id = b2 == std::string_view::npos ? 0 : std::atol(std::string(item.substr(b2 + 1)).c_str());
    std::string menuBusca(menu);
    // The common phrase is removed from the searched copy, otherwise typing "estudos" would match
    // each item that carries it. The line shown keeps the full text: "Média|menu Estudos >
    // Médias|12" gives "Média ... menu Estudos > Médias" with id 12.
    for (size_t p; (p = menuBusca.find(kMenu)) != std::string::npos;) menuBusca.erase(p, kMenu.size());
    if (Comparavel(nome).find(procura) == std::string::npos && Comparavel(menuBusca).find(procura) == std::string::npos)
      continue;
    linhas.push_back({std::string(nome) + " ... " + std::string(menu), id, false});
  }
  if (linhas.empty()) linhas.push_back({"Nenhum estudo encontrado", 0, true});
  return linhas;
}

}  // namespace qv

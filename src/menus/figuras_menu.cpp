/*
 * Pairs menu items with positions in one ordered picture list by comparing captions, and those
 * positions with the toolbar's own pictures. FigurasDosItens sees the menus only through the two
 * functions it is given: it first marks category and ready rows, then walks the keys in order, so
 * an item can occur several times in the result and the order carries meaning. Grupos limits each
 * key to the menu arrays its three-character code covers. FiguraDaBarra goes from a position to
 * the default toolbar's button for the same command. Both match on text, so rewording a caption
 * loses its picture without any error.
 */
#include "menus/figuras_menu.h"

#include "indicadores/tabela_estudos.h"
#include "menus/tabela_ferramentas.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

namespace qv {

// A key's place, counted from 1, is its picture number, so inserting, removing or moving a key
// renumbers those after it. The "&" must stay as in the menu, because FigurasDosItens compares it
// too.
const std::vector<std::string>& ChavesFiguras() {
  static const std::vector<std::string> chaves = {
      "4__Auto Análise &(Fibonacci + Figuras)", "___Ajuda - ", "___(sem item)", "0__Atualizar &Dados",
      "0__&Livro de Ofertas e Negociação ON-LINE", "0__&Nova Janela de Gráfico", "0__Abrir &Pasta Arquivos",
      "0__Últimas &Cotações de Fechamento", "0B_&Exportar Cotações para o Excel", "2__&Gráfico da Minha Carteira",
      "2__Acompanhar &Carteira", "2__Aplicar &Black-Scholes (Opções)", "5__&Aplicar Estratégia (Compra-Venda)",
      "0B_Exportar &Gráfico como Imagem", "0B_Exportar Gráfico como documento &Word", "0__&Abrir Layout",
      "0__&Salvar Layout", "0__&Imprimir", "0__&Ticker de Cotações", "0__A&gências de Notícias",
      "0__Agências de Notícias - B&usca por notícias", "3__&Resumo da evolução do ativo", "3__Te&xto",
      "3__&Linha de Tendência", "3__Linha &Horizontal", "3__&Fibonacci", "3A_Traçar &Fibonacci",
      "3A_Espelho para &Cima", "3A_Espelho para &Baixo", "3__&Modificar", "3__&Apagar Último", "3__Apagar T&udo",
      "0__&Ver Lista com Todos os Ativos", "8__Comandos &Gerais", "0__&Sair", "___Vídeo",
      "4__Alarme de Médias Mó&veis e Preço", "4__G&ráfico Comparativo", "4__&Linhas de Tendência", "4__&Canais",
      "4__&GAP", "4B_&Bandas de Bollinger", "4B_M&ACD", "4A_&On Balance Volume - OBV", "4B_&Histograma MACD",
      "0__Ativos dos Índices (i&B) e Layouts", "4A_Índice de Força Relativa - &IFR", "4B_&Didi Index (Agulhadas)",
      "4B_Didi &Index (Agulhadas) Exponencial", "4A_Oscilador &Didi", "4B_&Movimento Direcional - DMI",
      "4A_&Estocástico Lento", "4A_Índice de &Força (Elder)", "4A_Estocástico &Rápido", "4D_MME &1 (Verde)",
      "4D_MME &2 (Cinza)", "4D_MME &3 (Magenta)", "4D_MME &4 (Azul Claro)", "4__Média Móvel Simples para &Volume",
      "4A_&Momento", "4E_MMS &1 (Azul)", "4E_MMS &2 (Vermelha)", "4E_MMS &3 (Preta)", "4E_MMS &4 (Laranja)",
      "4B_&Trix", "4C_&Editar Estudos", "4C_&Procurar na Comunidade Quorvex", "ok"};
  return chaves;
}

namespace {

struct Grupo {
  const char* codigo;
  std::vector<RefItem> listas;  // an array by name (indice -1: all of it) or one index
};

// Order inside a group counts: when two entries bear the same caption, a key takes the first.
// mnuOsc 5 and 6 are in no group, so no caption key reaches them. The vector is built once and
// never changed, which lets FigurasDosItens use the address of an element as a cache key.
const std::vector<Grupo>& Grupos() {
  static const std::vector<Grupo> grupos = {
      {"0__", {{"mnuArquivo", -1}}},
      {"0B_", {{"mnuExport", -1}}},
      {"2__", {{"mnuCart", -1}}},
      {"3__", {{"mnuDesenhar", -1}}},
      {"3A_", {{"mnuTracarFibo", -1}}},
      {"4__", {{"mnuEstudos", -1}, {"mnuMMVol", -1}, {"mnuAlarmeMM", -1}}},
      {"4A_", {{"mnuOsc", 0}, {"mnuOsc", 1}, {"mnuOsc", 2}, {"mnuOsc", 3}, {"mnuOsc", 4}, {"mnuOsc", 7},
               {"mnuOsc", 8}, {"mnuOsc", 9}}},
      {"4B_", {{"mnuBBand", -1}, {"mnuDidi", 0}, {"mnuDidi", 1}, {"mnuMACD", -1}, {"mnuHisto", -1},
               {"mnuDMI", -1}, {"mnuTrix", -1}}},
      {"4C_", {{"mnuEstPers", 0}, {"mnuEstPers", 1}}},
      {"4D_", {{"mnuMME", -1}, {"mnuMMEb", -1}, {"mnuMMEc", -1}, {"mnuMMEd", -1}}},
      {"4E_", {{"mnuMM", -1}, {"mnuMMb", -1}, {"mnuMMc", -1}, {"mnuMMd", -1}}},
      {"5__", {{"mnuEstrategias", -1}}},
      {"8__", {{"mnuAjuda", -1}}},
  };
  return grupos;
}

}  // namespace

// Example: position 18 is "0__&Imprimir"; without code and "&" it reads "Imprimir", the table
// turns that into "Imprimir Gráfico", and the button with that hint gives the picture.
int FiguraDaBarra(int posicao) {
  const auto& chaves = ChavesFiguras();
  // Position 6 does have a caption, but it doubles as the category picture, so it is refused along
  // with positions outside the list.
  if (posicao < 1 || posicao > static_cast<int>(chaves.size()) || posicao == kFiguraCategoria) return 0;
  const std::string& chave = chaves[static_cast<size_t>(posicao - 1)];
  // The length test drops "ok", which has no group code; "___" keys stand for a rule and not for
  // one command.
  if (chave.size() < 3 || chave.compare(0, 3, "___") == 0) return 0;
  std::string legenda = chave.substr(3);
  legenda.erase(std::remove(legenda.begin(), legenda.end(), '&'), legenda.end());
  // Items whose caption says the bar's command in other words.
  const std::pair<std::string_view, std::string_view> mesmosComandos[] = {
      {"Últimas Cotações de Fechamento", "Últimas Cotações"},
      {"Acompanhar Carteira", "Minha Carteira"},
      {"Imprimir", "Imprimir Gráfico"},
      {"Texto", "Inserir Texto"},
      {"Traçar Fibonacci", "Fibonacci"},
      {"Comandos Gerais", "Ajuda - Comandos Gerais"},
      {"Canais", "Canais de Tendência"},
      {"GAP", "Identificar GAPs"},
      {NomeDoEstudo("AgulhadasDidi"), "Didi Index"},
  };
  for (const auto& [item, dica] : mesmosComandos)
    if (legenda == item) legenda = dica;
  // The default bar is parsed on the first call that gets this far and kept for the life of the
  // process.
  static const std::vector<BotaoFerr> barra = LeRegistrosBarra(TextoBarraPadrao());
  for (const BotaoFerr& b : barra)
    if (!b.Separador() && b.dica == legenda) return b.imagem;
  return 0;
}

std::vector<FiguraDoItem> FigurasDosItens(const std::function<std::vector<int>(std::string_view)>& lidos,
                                          const std::function<std::string(std::string_view, int)>& lida) {
  // The table walks the same lists and captions for every picture: each is
  // read once a call.
  std::map<std::string, std::vector<int>, std::less<>> indicesLidos;
  // A std::map does not move its elements, so the reference returned here stays valid while later
  // calls add other names.
  auto indices = [&](std::string_view nome) -> const std::vector<int>& {
    auto i = indicesLidos.find(nome);
    if (i == indicesLidos.end()) i = indicesLidos.emplace(std::string(nome), lidos(nome)).first;
    return i->second;
  };
  std::map<std::string, std::map<int, std::string>, std::less<>> legendasLidas;
  auto legenda = [&](std::string_view nome, int indice) -> const std::string& {
    auto lista = legendasLidas.find(nome);
    if (lista == legendasLidas.end()) lista = legendasLidas.emplace(std::string(nome), std::map<int, std::string>{}).first;
    auto l = lista->second.find(indice);
    if (l == lista->second.end()) l = lista->second.emplace(indice, lida(nome, indice)).first;
    return l->second;
  };
  std::vector<FiguraDoItem> r;
  const auto& chaves = ChavesFiguras();
  int ok = 0;
  // The ready picture is found by its text, so unlike the category picture its number follows the
  // key when the list changes.
  for (size_t i = 0; i < chaves.size(); ++i)
    if (chaves[i] == "ok") ok = static_cast<int>(i) + 1;
  // The expanded entries of a group, in the table's order, made once a call.
  std::map<const Grupo*, std::vector<RefItem>> entradasFeitas;
  // Cached by group, since the outer loop comes back to the same group for many keys and for every
  // "___" key.
  auto entradas = [&](const Grupo& g) -> const std::vector<RefItem>& {
    auto feita = entradasFeitas.find(&g);
    if (feita != entradasFeitas.end()) return feita->second;
    std::vector<RefItem>& e = entradasFeitas[&g];
    for (const RefItem& l : g.listas) {
      const std::vector<int>& ix = indices(l.nome);
      // A single index counts only when the menu really has it. With -1 the whole array is taken;
      // a single item reports {-1} and so yields one entry with index -1.
      if (l.indice != -1) {
        for (int k : ix)
          if (k == l.indice) e.push_back(l);
      } else {
        for (int k : ix) e.push_back({l.nome, k});
      }
    }
    return e;
  };
  auto todos = [&](std::string_view nome) {
    std::vector<RefItem> e;
    for (int k : indices(nome)) e.push_back({std::string(nome), k});
    return e;
  };
  // Signals: the category rows and the ready ones.
  for (const RefItem& e : todos("mnuSS"))
    r.push_back({e, legenda(e.nome, e.indice).find("Categoria:") != std::string::npos ? kFiguraCategoria : ok});
  // These rows take the ready picture without a look at their captions.
  for (const RefItem& e : todos("mnuSSFut")) r.push_back({e, ok});
  // Only category rows are placed here; mnuEstPers 0 and 1 can still get a picture below through
  // group "4C_".
  for (const RefItem& e : todos("mnuEstPers"))
    if (legenda(e.nome, e.indice).find("Categoria:") != std::string::npos) r.push_back({e, kFiguraCategoria});
  for (size_t f = 0; f < chaves.size(); ++f) {
    const std::string& chave = chaves[f];
    if (chave.size() < 3) continue;
    const int figura = static_cast<int>(f) + 1;
    // The codes are plain ASCII, so cutting three bytes never splits an accented letter of the
    // caption.
    const std::string codigo = chave.substr(0, 3);
    const std::string parte = chave.substr(3);
    for (const Grupo& g : Grupos()) {
      if (codigo != g.codigo && codigo != "___") continue;
      for (const RefItem& e : entradas(g))
        if (legenda(e.nome, e.indice) == parte) {
          r.push_back({e, figura});
          // Leaves only this group's entries. A key gives its picture to one item per group, and a
          // "___" key goes on to the next group.
          break;
        }
    }
    if (chave == "___Ajuda - ") {
      for (const char* lista : {"mnuAjudaEst", "mnuAjudaSS", "mnuAjudaOsc", "mnuAjudaRT"})
        for (const RefItem& e : todos(lista))
          if (legenda(e.nome, e.indice).rfind("Ajuda - ", 0) == 0) r.push_back({e, figura});
      // Every help item first gets picture 2. "8__Comandos &Gerais" (34) and "___Vídeo" (36) come
      // later in the list, so their placements on the same items win; moving them ahead of
      // "___Ajuda - " would undo that.
      for (const RefItem& e : todos("mnuAjuda")) r.push_back({e, figura});
    } else if (chave == "___Vídeo") {
      for (const RefItem& e : todos("mnuAjuda"))
        if (legenda(e.nome, e.indice).rfind("Vídeo", 0) == 0) r.push_back({e, figura});
    }
  }
  return r;
}

}  // namespace qv

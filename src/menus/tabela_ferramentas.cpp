/*
 * Defines the default toolbar and keeps the user's version of it in the database table tblTBR.
 * TextoBarraPadrao turns the constant rows into the stored text format, LeRegistrosBarra parses
 * that text, and InsereBarraPadrao inserts the result. CriaTabelaFerr fills only an empty table,
 * while RecarregaTabelaFerr drops it first and so discards the user's changes. The remaining
 * functions read the rows and change them by position, so they need the table to exist.
 */
#include "menus/tabela_ferramentas.h"

#include <algorithm>
#include <string>

#include "indicadores/tabela_estudos.h"

namespace qv {

namespace {

// The default bar, one button a row in bar order (its position is its
// place here). A study's button shows the study's name as its row of the
// table of studies gives it; the Didi Index button has a shorter tooltip of
// its own.
struct BotaoPadrao {
  std::string_view chave, dica;
  int imagem = 0;
  bool ativo = false;
  // When this is set, dica stays empty and TextoBarraPadrao takes the tooltip from NomeDoEstudo.
  std::string_view estudo = {};
};
// All separators share one key, so a key alone does not identify a row; MoveLinhaFerr depends on
// this.
constexpr BotaoPadrao Separador(bool ativo) { return {kChaveSeparador, kChaveSeparador, 0, ativo}; }
constexpr BotaoPadrao Estudo(std::string_view chave, std::string_view estudo, int imagem, bool ativo) {
  return {chave, {}, imagem, ativo, estudo};
}
constexpr BotaoPadrao kBotoesPadrao[] = {
    {"cart", "Minha Carteira", 15, true},
    {"grafcart", "Gráfico da Minha Carteira", 28, false},
    {"aplic", "Aplicar Black-Scholes (Opções)", 29, false},
    Separador(true),
    {"strat", "Aplicar Estratégia (Compra-Venda)", 25, true},
    Separador(true),
    {"atual", "Atualizar Dados", 30, false},
    {"novaj", "Nova Janela de Gráfico", 31, false},
    {"abrirarq", "Abrir Pasta Arquivos", 32, false},
    {"ultcot", "Últimas Cotações", 33, false},
    {"expexcel", "Exportar Cotações para o Excel", 34, false},
    {"expimag", "Exportar Gráfico como Imagem", 35, false},
    {"expword", "Exportar Gráfico como documento Word", 36, false},
    {"abrir", "Abrir Layout", 1, true},
    {"salvar", "Salvar Layout", 2, true},
    {"imprimir", "Imprimir Gráfico", 3, true},
    Separador(true),
    {"ticker", "Ticker de Cotações", 14, true},
    {"news", "Agências de Notícias", 13, true},
    Separador(true),
    {"mais", "Zoom Mais", 4, true},
    {"menos", "Zoom Menos", 5, true},
    Separador(true),
    {"dolar", "Alternar R$ / US$", 12, true},
    {"ibov", "Ativos dos Índices (iB) e Layouts", 16, true},
    Separador(true),
    {"esquerda", "Mover para Esquerda", 6, true},
    {"direita", "Mover para Direita", 7, true},
    {"acima", "Abrir Espaço Acima", 37, false},
    {"abaixo", "Abrir Espaço Abaixo", 38, false},
    Separador(true),
    {"resum", "Resumo da evolução do ativo", 39, false},
    {"texto", "Inserir Texto", 8, true},
    {"reta", "Linha de Tendência", 11, true},
    {"horizontal", "Linha Horizontal", 10, true},
    {"fibo", "Fibonacci", 9, true},
    {"espelcima", "Espelho para Cima", 40, false},
    {"espelbaixo", "Espelho para Baixo", 41, false},
    {"modif", "Modificar", 42, false},
    {"apagult", "Apagar Último", 43, false},
    {"apagtudo", "Apagar Tudo", 44, false},
    Separador(true),
    Estudo("boll", "Bollinger", 17, true),
    Estudo("histo", "HistogramaMACD", 18, true),
    Estudo("macd", "MACD", 19, true),
    Estudo("ifr", "IFR", 20, true),
    Estudo("obv", "OBV", 21, true),
    Estudo("elento", "EstocasticoLento", 45, false),
    Estudo("efast", "EstocasticoRapido", 46, false),
    Estudo("momen", "Momento", 47, false),
    Estudo("ielder", "ForcaElder", 48, false),
    {"didi", "Didi Index", 49, false},
    Estudo("dmi", "DMI", 50, false),
    Estudo("trix", "Trix", 51, false),
    Separador(true),
    {"comp", "Gráfico Comparativo", 22, true},
    {"canal", "Canais de Tendência", 23, true},
    {"gap", "Identificar GAPs", 24, true},
    Separador(false),
    {"mme1", "MME 1 (Verde)", 52, false},
    {"mme2", "MME 2 (Cinza)", 53, false},
    {"mme3", "MME 3 (Magenta)", 54, false},
    {"mme4", "MME 4 (Azul Claro)", 55, false},
    {"mms1", "MMS 1 (Azul)", 56, false},
    {"mms2", "MMS 2 (Vermelha)", 57, false},
    {"mms3", "MMS 3 (Preta)", 58, false},
    {"mms4", "MMS 4 (Laranja)", 59, false},
    Estudo("mmvol", "MMVol", 61, false),
    Estudo("didiosc", "OscDidi", 62, false),
    Separador(true),
    {"f11", "Ver Lista com Todos os Ativos", 27, true},
    {"f1", "Ajuda - Comandos Gerais", 26, true},
    {"sair", "Sair", 60, false},
};
// The non-breaking space takes two bytes in UTF-8, so the parser must step over the separator's
// full size, not one character.
constexpr std::string_view kSepCampo = "\xC2\xA0";

constexpr std::string_view kCriaTabela =
    "CREATE TABLE tblTBR (tOrdem Integer,tKey Varchar(50),tTipText Varchar(50),tImage Integer,tAtivo Integer)";

// One stray character makes the whole number 0: "-12" gives -12, while "1a", "-" and empty text
// give 0.
int Numero(std::string_view t) {
  int n = 0;
  bool negativo = !t.empty() && t.front() == '-';
  for (char c : t.substr(negativo ? 1 : 0)) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return negativo ? -n : n;
}

// Inserts the default rows; with paraNaFalha the filling ends at the first
// refused row (the rows inserted so far stay), otherwise a refused row is
// skipped.
void InsereBarraPadrao(BancoDados& banco, bool paraNaFalha) {
  // The defaults pass through the text format and its parser instead of being inserted straight
  // from the array, so both uses share one definition of the bar.
  for (const BotaoFerr& b : LeRegistrosBarra(TextoBarraPadrao())) {
    const bool ok = banco.Executa("Insert Into tblTBR(tOrdem,tKey,tTipText,tImage,tAtivo) Values(?,?,?,?,?)",
                                  {b.ordem, b.chave, b.dica, b.imagem, b.ativo ? 1 : 0});
    if (!ok && paraNaFalha) return;
  }
}

}  // namespace

const std::string& TextoBarraPadrao() {
  // The stored format: position, key, tooltip, picture and shown, separated
  // by the non-breaking space, each record closed by "|".
  static const std::string texto = [] {
    // Built on the first call and kept, so the returned reference stays valid. Positions start at
    // 1: the first record holds 1, cart, Minha Carteira, 15 and 1.
    std::string t;
    int ordem = 0;
    for (const BotaoPadrao& b : kBotoesPadrao) {
      const std::string_view dica = b.estudo.empty() ? b.dica : NomeDoEstudo(b.estudo);
      t += std::to_string(++ordem);
      for (const std::string_view campo : {b.chave, dica}) (t += kSepCampo) += campo;
      (t += kSepCampo) += std::to_string(b.imagem);
      (t += kSepCampo) += b.ativo ? "1|" : "0|";
    }
    return t;
  }();
  return texto;
}

std::vector<BotaoFerr> LeRegistrosBarra(std::string_view texto) {
  std::vector<BotaoFerr> r;
  // Only records closed by "|" are read; text after the last one is ignored. The step past the
  // mark sits in the loop header, so it also runs when a record is skipped.
  for (size_t fim; (fim = texto.find('|')) != std::string_view::npos; texto.remove_prefix(fim + 1)) {
    std::string_view registro = texto.substr(0, fim);
    std::vector<std::string_view> campos;
    // At most four cuts are made and the fifth field takes all that remains. A record with a sixth
    // field keeps the separator inside the fifth, which Numero then reads as 0, so the button is
    // hidden.
    for (size_t p; (p = registro.find(kSepCampo)) != std::string_view::npos && campos.size() < 4;
         registro.remove_prefix(p + kSepCampo.size()))
      campos.push_back(registro.substr(0, p));
    campos.push_back(registro);
    // A record with too few fields is dropped and reading goes on with the next.
    if (campos.size() != 5) continue;
    r.push_back({Numero(campos[0]), std::string(campos[1]), std::string(campos[2]), Numero(campos[3]),
                 Numero(campos[4]) != 0});
  }
  return r;
}

bool CriaTabelaFerr(BancoDados& banco) {
  // Creating fails when the table is already there, which is the normal case, so the error is
  // ignored and the query below decides whether the table can be used.
  banco.ExecutaIgnorandoErro(kCriaTabela);
  const Resultado r = banco.Consulta("Select * From tblTBR Limit 1");
  if (!r.ok) return false;
  // Rows already present are the user's own bar and are left alone. The true result means the
  // table is readable, not that every default row went in.
  if (r.Vazio()) InsereBarraPadrao(banco, false);
  return true;
}

bool RecarregaTabelaFerr(BancoDados& banco) {
  // The drop fails harmlessly when there is no table. Should the old rows survive it, the
  // emptiness test below prevents a second set from being added.
  banco.ExecutaIgnorandoErro("DROP TABLE tblTBR");
  banco.ExecutaIgnorandoErro(kCriaTabela);
  const Resultado r = banco.Consulta("Select * From tblTBR Limit 1");
  if (!r.ok) return false;
  if (r.Vazio()) InsereBarraPadrao(banco, true);
  return true;
}

std::vector<BotaoFerr> LeTabelaFerr(BancoDados& banco) {
  std::vector<BotaoFerr> r;
  banco.ParaCadaLinha("Select tOrdem,tKey,tTipText,tImage,tAtivo From tblTBR Order By tOrdem", {},
                      [&](const Linha& l) {
                        r.push_back({static_cast<int>(l[0].Inteiro()), l[1].Texto(), l[2].Texto(),
                                     static_cast<int>(l[3].Inteiro()), l[4].Inteiro() != 0});
                        return true;
                      });
  return r;
}

bool MoveLinhaFerr(BancoDados& banco, int ordem, int d) {
  // Only a swap with the direct neighbour is supported; a longer move takes repeated calls.
  if (d != -1 && d != 1) return false;
  const Resultado r = banco.Consulta("Select tOrdem,tKey From tblTBR Where tOrdem In (?,?)", {ordem, ordem + d});
  // Exactly two rows must match. This refuses a move past either end, a gap in the positions and a
  // position held twice.
  if (!r.ok || r.Tamanho() != 2) return false;
  // The query asks for no order, so either row may come first and the keys are sorted out by
  // position.
  const std::string chave = r[0][0].Inteiro() == ordem ? r[0].Texto("tKey") : r[1].Texto("tKey");
  const std::string vizinha = r[0][0].Inteiro() == ordem ? r[1].Texto("tKey") : r[0].Texto("tKey");
  // Two separators side by side change nothing when swapped.
  if (chave == vizinha) return false;
  // Confirma is reached only when both updates succeeded, so a half-made swap is never confirmed.
  Transacao t(banco);
  if (!t.Iniciada()) return false;
  // The key in the condition is essential. Moving row 4 down puts it at 5, where for a moment two
  // rows share the position; the second update then picks the neighbour by its key and sends it to
  // 4. With equal keys it would move both, hence the test above.
  if (!banco.Executa("Update tblTBR Set tOrdem=? Where tOrdem=? And tKey=?", {ordem + d, ordem, chave})) return false;
  if (!banco.Executa("Update tblTBR Set tOrdem=? Where tOrdem=? And tKey=?", {ordem, ordem + d, vizinha})) return false;
  return t.Confirma();
}

bool DefineAtivoFerr(BancoDados& banco, int ordem, bool ativo) {
  // An update that matches no row still succeeds, so the count of changed rows is what tells
  // whether the position exists.
  return banco.Executa("Update tblTBR Set tAtivo=? Where tOrdem=?", {ativo ? 1 : 0, ordem}) && banco.Alteradas() > 0;
}

int OrdemDaChave(BancoDados& banco, std::string_view chave) {
  // Meant for keys that occur once: for a repeated one, such as the separator's, the query returns
  // one of the rows with no order promised.
  return static_cast<int>(
      banco.ConsultaValor("Select tOrdem From tblTBR Where tKey=? Limit 1", {chave}).Inteiro());
}

}  // namespace qv

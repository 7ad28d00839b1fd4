/*
 * Parses event replies and stores them, and unscrambles symbol descriptions in place. LeEventos
 * splits and checks the text without touching a database; GravaEventos parses first, then points
 * the shared connection at the symbol's database and inserts the missing rows in one transaction.
 * DesembaralhaDescricoes works on the database that connection has open, and a marker row tells it
 * whether the rewrite is still to be done.
 */
#include "data/grava_eventos.h"

#include "common/embaralha.h"
#include "platform/numeros.h"
#include "common/sessao.h"
#include "data/con_db.h"
#include "platform/banco_dados.h"
#include "platform/textos.h"

#include <algorithm>
#include <cctype>

namespace qv {
namespace {

// Compared with size(), so the limit counts bytes.
constexpr size_t kLarguraColuna = 50;

bool ComecaComData(std::string_view s) { return s.size() >= 8 && SoDigitos(s.substr(0, 8)); }

// Perc and PrecoNovo go through a number and back, as the old store did.
bool NormalizaNumero(std::string& campo) {
  const auto valor = LeNumero(campo);
  if (!valor) return false;
  campo = TextoNumero(*valor);
  return !campo.empty();
}

// Each of the first six fields runs to the next "_" and the remainder is Libera, which may hold
// "_" itself: "AAA_20200102_D_1_2_3_20200103_x" gives Libera "20200103_x". On false, e may be
// partly filled.
bool LeRegistro(std::string_view registro, EventoCorporativo& e) {
  std::string* campos[] = {&e.Papel, &e.Data, &e.Tipo, &e.RazaoVol, &e.Perc, &e.PrecoNovo};
  for (std::string* campo : campos) {
    const size_t fim = registro.find('_');
    if (fim == std::string_view::npos) return false;
    *campo = std::string(registro.substr(0, fim));
    registro.remove_prefix(fim + 1);
  }
  e.Libera = std::string(registro);
  for (const std::string* campo : {&e.Papel, &e.Data, &e.Tipo, &e.RazaoVol, &e.Perc, &e.PrecoNovo, &e.Libera})
    if (campo->size() > kLarguraColuna) return false;
  if (!e.Data.empty() && (e.Data.size() != 8 || !SoDigitos(e.Data))) return false;
  if (!ComecaComData(e.Libera)) return false;
  if (!LeInteiro(e.RazaoVol)) return false;
  return NormalizaNumero(e.Perc) && NormalizaNumero(e.PrecoNovo);
}

}  // namespace

LeituraEventos LeEventos(std::string_view texto) {
  LeituraEventos r;
  for (;;) {
    while (!texto.empty() && (texto.front() == '\r' || texto.front() == '\n')) texto.remove_prefix(1);
    // A lone "#" left at the end closes the reply and is not counted as a refused empty record.
    if (texto.empty() || texto == "#") break;
    const size_t fim = texto.find('#');
    const std::string_view registro = texto.substr(0, fim);
    EventoCorporativo e;
    if (fim != std::string_view::npos && LeRegistro(registro, e))
      r.eventos.push_back(std::move(e));
    else
      r.recusados.emplace_back(registro);
    if (fim == std::string_view::npos) break;
    texto.remove_prefix(fim + 1);
  }
  return r;
}

void GravaEventos(ProgramaDoBanco& programa, const std::string& textoEventos, const std::string& papel) {
  if (textoEventos.find('#') == std::string::npos) return;
  const LeituraEventos leitura = LeEventos(textoEventos);
  ConDB(programa, papel);
  BancoDados& banco = ConexaoDB();
  if (!banco.Aberto() || leitura.eventos.empty()) return;

  Transacao t(banco);
  if (!t.Iniciada()) return;
  for (const EventoCorporativo& e : leitura.eventos) {
    if (!e.Papel.empty()) {
      // LeRegistro has already normalised Perc and PrecoNovo, so "001234" and "1234" match the
      // same stored row and do not add a second one.
      const Parametros valores{e.Papel, e.Data, e.Tipo, e.RazaoVol, e.Perc, e.PrecoNovo, e.Libera};
      const Valor existe = banco.ConsultaValor(
          "SELECT 1 FROM tblEX WHERE Papel = ? AND Data = ? AND Tipo = ? AND RazaoVol = ? AND Perc = ? "
          "AND PrecoNovo = ? AND Libera = ? LIMIT 1",
          valores);
      if (existe.EhNulo())
        banco.Executa("INSERT INTO tblEX (Papel, Data, Tipo, RazaoVol, Perc, PrecoNovo, Libera) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?)",
                      valores);
    }
    // Independent of the Papel test: a record without a symbol still adds its date pair.
    if (!e.Data.empty()) {
      const Valor existe =
          banco.ConsultaValor("SELECT 1 FROM tblDatas WHERE Data = ? AND Libera = ? LIMIT 1", {e.Data, e.Libera});
      if (existe.EhNulo()) banco.Executa("INSERT INTO tblDatas (Data, Libera) VALUES (?, ?)", {e.Data, e.Libera});
    }
  }
  t.Confirma();
}

std::string MarcaDescricoes() { return Embaralha("IBOVESPA (INDICE)"); }

// After the commit the marker row holds plain text, so a later call stops at the marker test and
// does not unscramble the descriptions twice.
void DesembaralhaDescricoes() {
  BancoDados& banco = ConexaoDB();
  if (!banco.Aberto()) return;
  const Valor marca =
      banco.ConsultaValor("SELECT 1 FROM tblPapel WHERE Descricao = ? LIMIT 1", {MarcaDescricoes()});
  if (marca.EhNulo()) return;

  // All or nothing: a walk cut short would leave the marker row plain and
  // the rest scrambled for good.
  Transacao t(banco);
  if (!t.Iniciada()) return;
  // The rowid lets each update reach exactly the row it was read from.
  const Resultado linhas = banco.Consulta("SELECT rowid AS id, Descricao FROM tblPapel ORDER BY Papel");
  if (!linhas.ok) return;
  for (const Linha& l : linhas) {
    const std::string descricao = l.Texto("Descricao");
    if (descricao.empty()) continue;
    if (!banco.Executa("UPDATE tblPapel SET Descricao = ? WHERE rowid = ?",
                       {Desembaralha(descricao), l["id"].Inteiro()}))
      return;
  }
  // UmOito is set only when the commit succeeds, so the session does not report a rewrite that was
  // not kept.
  if (t.Confirma()) SessaoAtual().UmOito = true;
}

}  // namespace qv

/*
 * Collects cell texts poked for named sheets, merges them into a SQLite table and writes each
 * changed sheet out as a CSV file. Poke only stores cells in memory under the mutex; Descarrega,
 * called repeatedly with the current time, moves them to the database and renders the files.
 * Versao counts the changes to a sheet and VersaoEscrita holds the version last rendered, so a
 * sheet is due while the two differ. A sheet that cannot be stored or rendered is remembered as
 * failed until LimpaFalha.
 */
#include "chart/legendas/planilha_link.h"

#include "common/arquivo_texto.h"
#include "platform/banco_dados.h"
#include "platform/caminhos.h"

#include <filesystem>
#include <system_error>

namespace qv {

// The name becomes a file name in ArquivoPlanilha, so separators, wildcards, control characters
// and a leading dot are refused, as is malformed UTF-8.
bool NomePlanilhaValido(std::string_view nome) {
  if (nome.empty() || nome.front() == '.' || nome.back() == ' ' || nome.back() == '.') return false;
  size_t caracteres = 0;
  for (size_t i = 0; i < nome.size();) {
    const auto b = static_cast<unsigned char>(nome[i]);
    // Sequence length from the lead byte: 0xC3 >> 5 is 6, so two bytes; a stray continuation byte
    // such as 0x80 matches no case and gives 0.
    size_t tam = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (tam == 0 || i + tam > nome.size()) return false;
    for (size_t k = 1; k < tam; ++k)
      if ((static_cast<unsigned char>(nome[i + k]) & 0xC0) != 0x80) return false;
    if (tam == 1 && (b < 0x20 || b == 0x7F || std::string_view("\\/?*[]:\"<>|").find(nome[i]) !=
                                                     std::string_view::npos))
      return false;
    i += tam;
    // The limit counts code points, not bytes: "ações" is 5 characters in 7 bytes.
    if (++caracteres > 31) return false;
  }
  return true;
}

// Writes the smallest grid from cell (1,1) that holds every non-empty cell. With "a;b" at row 1,
// column 2 and "x" at row 2, column 1, the rows are ;"a;b" and x; in that order. A single iterator
// serves the whole grid, which relies on the cells being sorted by row, then column.
std::string CsvPlanilha(const CelulasPlanilha& celulas) {
  int linhas = 0, colunas = 0;
  for (const auto& [pos, texto] : celulas) {
    if (texto.empty()) continue;
    linhas = std::max(linhas, pos.first);
    colunas = std::max(colunas, pos.second);
  }
  std::string csv;
  auto it = celulas.begin();
  for (int r = 1; r <= linhas; ++r) {
    for (int col = 1; col <= colunas; ++col) {
      if (col > 1) csv += ';';
      while (it != celulas.end() && it->first < std::make_pair(r, col)) ++it;
      // The separator is already written, so a missing cell leaves a blank field and later columns
      // stay aligned.
      if (it == celulas.end() || it->first != std::make_pair(r, col)) continue;
      const std::string& t = it->second;
      if (t.find_first_of(";\"\r\n") == std::string::npos) {
        csv += t;
      } else {
        csv += '"';
        for (char ch : t) {
          if (ch == '"') csv += '"';
          csv += ch;
        }
        csv += '"';
      }
    }
    csv += "\r\n";
  }
  return csv;
}

// ---------------------------------------------------------------------------

struct LinkPlanilhas::Banco {
  BancoDados bd;
};

LinkPlanilhas::LinkPlanilhas(std::string arquivoBanco, std::string pasta)
    : arquivoBanco_(std::move(arquivoBanco)), pasta_(std::move(pasta)) {}

// Defined here because destroying banco_ needs the complete Banco type.
LinkPlanilhas::~LinkPlanilhas() = default;

// A later poke of the same cell replaces the pending text, and an empty text deletes the stored
// cell at the next flush. An invalid name marks the sheet as failed, while a row or column below 1
// is ignored without a mark.
void LinkPlanilhas::Poke(std::string_view planilha, int linha, int coluna, std::string_view texto) {
  std::lock_guard trava(mutex_);
  if (!NomePlanilhaValido(planilha)) {
    falhas_.emplace(planilha);
    return;
  }
  if (linha < 1 || coluna < 1) return;
  auto it = pendentes_.find(planilha);
  if (it == pendentes_.end()) it = pendentes_.emplace(std::string(planilha), CelulasPlanilha{}).first;
  it->second[{linha, coluna}] = texto;
  if (!alimentadas_.contains(planilha)) alimentadas_.emplace(planilha);
}

bool LinkPlanilhas::Falhou(std::string_view planilha) const {
  std::lock_guard trava(mutex_);
  return falhas_.contains(planilha);
}

void LinkPlanilhas::LimpaFalha(std::string_view planilha) {
  std::lock_guard trava(mutex_);
  if (auto it = falhas_.find(planilha); it != falhas_.end()) falhas_.erase(it);
  // A sheet nobody feeds any more is not rendered again; a window that pokes
  // it again brings it back.
  if (auto it = alimentadas_.find(planilha); it != alimentadas_.end()) alimentadas_.erase(it);
}

// Stays false while a sheet is fed, even with no cell pending, since its rendering may still be
// due.
bool LinkPlanilhas::Ocioso() const {
  std::lock_guard trava(mutex_);
  return pendentes_.empty() && alimentadas_.empty();
}

std::string LinkPlanilhas::ArquivoPlanilha(std::string_view planilha) const {
  if (!NomePlanilhaValido(planilha)) return {};
  const std::string pasta = pasta_.empty() ? CaminhoPrograma("Arquivos\\Planilhas") : pasta_;
  return pasta + "/" + std::string(planilha) + ".csv";
}

// banco_ is set only once both tables exist, so a failed attempt leaves nothing half open and the
// next flush starts again.
bool LinkPlanilhas::AbreBanco() {
  if (banco_ && banco_->bd.Aberto()) return true;
  std::string caminho = arquivoBanco_;
  if (caminho.empty()) {
    const std::filesystem::path config(ArquivoConfig());
    caminho = (config.parent_path() / "planilhas.sqlite").string();
  }
  auto b = std::make_unique<Banco>();
  if (!b->bd.Abre(caminho, true)) return false;
  // The flush runs on the window's timer: a table held by another window's
  // flush is tried again on the next tick rather than waited for.
  b->bd.DefineTempoEspera(200);
  if (!b->bd.Executa("CREATE TABLE IF NOT EXISTS tblCelulas (Planilha TEXT NOT NULL, "
                     "Linha INTEGER NOT NULL, Coluna INTEGER NOT NULL, Texto TEXT NOT NULL, "
                     "PRIMARY KEY (Planilha, Linha, Coluna))") ||
      !b->bd.Executa("CREATE TABLE IF NOT EXISTS tblPlanilhas (Planilha TEXT PRIMARY KEY, "
                     "Versao INTEGER NOT NULL DEFAULT 0, VersaoEscrita INTEGER NOT NULL DEFAULT 0, "
                     "EscritaMs INTEGER)"))
    return false;
  banco_ = std::move(b);
  return true;
}

// The lock is held only to swap the pending cells out, so Poke does not wait for the database or
// the files. banco_ is used outside the lock, so flushes of one object must not overlap.
ResultadoDescarga LinkPlanilhas::Descarrega(int64_t agoraMs) {
  ResultadoDescarga resultado;
  std::map<std::string, CelulasPlanilha, std::less<>> pendentes;
  std::vector<std::string> alimentadas;
  {
    std::lock_guard trava(mutex_);
    pendentes.swap(pendentes_);
    alimentadas.assign(alimentadas_.begin(), alimentadas_.end());
  }
  if (pendentes.empty() && alimentadas.empty()) return resultado;

  // The cells not written stay pending for the next flush, under any newer
  // poke of the same cell.
  auto devolve = [&] {
    std::lock_guard trava(mutex_);
    for (auto& [planilha, celulas] : pendentes) {
      auto& destino = pendentes_[planilha];
      for (auto& [pos, texto] : celulas) destino.emplace(pos, std::move(texto));
    }
  };
  if (!AbreBanco()) {
    // Without the table no file can be rendered: as good as no spreadsheet.
    devolve();
    std::lock_guard trava(mutex_);
    for (const std::string& planilha : alimentadas) falhas_.insert(planilha);
    resultado.falhas = std::move(alimentadas);
    return resultado;
  }
  BancoDados& bd = banco_->bd;
  Transacao t(bd);
  // A transaction that does not start is not marked as a failure: the cells go back and a later
  // flush retries.
  if (!t.Iniciada()) {
    devolve();
    return resultado;
  }

  for (const auto& [planilha, celulas] : pendentes) {
    bool mudou = false;
    for (const auto& [pos, texto] : celulas) {
      const bool ok =
          texto.empty()
              ? bd.Executa("DELETE FROM tblCelulas WHERE Planilha = ? AND Linha = ? AND Coluna = ?",
                           {planilha, pos.first, pos.second})
              : bd.Executa("INSERT INTO tblCelulas (Planilha, Linha, Coluna, Texto) VALUES (?, ?, ?, ?) "
                           "ON CONFLICT (Planilha, Linha, Coluna) DO UPDATE SET Texto = excluded.Texto "
                           "WHERE Texto <> excluded.Texto",
                           {planilha, pos.first, pos.second, texto});
      // Poking the text already stored alters no row, so the version stays and the file is not
      // rewritten.
      if (ok && bd.Alteradas() > 0) mudou = true;
    }
    if (mudou)
      bd.Executa("INSERT INTO tblPlanilhas (Planilha, Versao) VALUES (?, 1) "
                 "ON CONFLICT (Planilha) DO UPDATE SET Versao = Versao + 1",
                 {planilha});
  }

  for (const std::string& planilha : alimentadas) {
    const Resultado estado = bd.Consulta(
        "SELECT Versao, VersaoEscrita, EscritaMs FROM tblPlanilhas WHERE Planilha = ?", {planilha});
    if (!estado.ok || estado.Vazio()) continue;
    const int64_t versao = estado[0][0].Inteiro();
    if (versao == estado[0][1].Inteiro()) continue;
    // EscritaMs is null until the sheet's first rendering.
    const Valor& escrita = estado[0][2];
    // At most one rendering per second: after one at 5000, a flush at 5400 skips the sheet and one
    // at 6000 writes it. The versions still differ after a skip, so the change is not lost. A
    // clock set back below EscritaMs renders at once.
    if (!escrita.EhNulo() && agoraMs >= escrita.Inteiro() && agoraMs - escrita.Inteiro() < 1000) continue;

    // The file is rebuilt from the whole stored sheet, not just from this flush's cells.
    CelulasPlanilha todas;
    bd.ParaCadaLinha("SELECT Linha, Coluna, Texto FROM tblCelulas WHERE Planilha = ?", {planilha},
                     [&](const Linha& l) {
                       todas[{static_cast<int>(l[0].Inteiro()), static_cast<int>(l[1].Inteiro())}] =
                           l[2].Texto();
                       return true;
                     });
    const std::string arquivo = ArquivoPlanilha(planilha);
    std::error_code erro;
    if (!arquivo.empty()) std::filesystem::create_directories(std::filesystem::path(arquivo).parent_path(), erro);
    if (!arquivo.empty() && GravaArquivoBytes(arquivo, CsvPlanilha(todas))) {
      bd.Executa("UPDATE tblPlanilhas SET VersaoEscrita = ?, EscritaMs = ? WHERE Planilha = ?",
                 {versao, agoraMs, planilha});
      resultado.gravadas.push_back(planilha);
    } else {
      // VersaoEscrita is left as it was, so the sheet remains due and is tried again while it is
      // fed.
      resultado.falhas.push_back(planilha);
    }
  }
  // The loops above only read pendentes, so its texts are still intact to be handed back when the
  // commit fails.
  if (!t.Confirma()) {
    devolve();
    return resultado;
  }
  if (!resultado.falhas.empty()) {
    std::lock_guard trava(mutex_);
    for (const std::string& planilha : resultado.falhas) falhas_.insert(planilha);
  }
  return resultado;
}

}  // namespace qv

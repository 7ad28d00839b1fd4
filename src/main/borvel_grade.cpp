// borvel-grade: the jobs of a strategy run spread over the ranks of an MPI
// job, on this machine or several. Started by borvel through mpirun:
//   borvel-grade <run description> <result file> [threads per rank]
// Rank 0 reads the description and hands it to every rank (the other
// machines need no copy of the file); each rank runs a block of neighbouring
// jobs; the blocks go into the result file in rank order, which is job
// order: rank 0 gathers and writes them, or, when every rank runs on this
// machine, each rank writes its own at its place. The file is a temporary
// one renamed at the end, so the program never reads half a file.
#include <fcntl.h>
#include <mpi.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/arquivo_texto.h"
#include "main/raiz_borvel_grade.h"
#include "strategy/corridas/arquivo_grade.h"
#include "strategy/corridas/trabalhos_grade.h"

namespace {

// MPI counts are ints: big texts travel in pieces.
constexpr uint64_t kPedaco = 1u << 30;

void EnviaTexto(const std::string& t, int destino) {
  uint64_t n = t.size();
  MPI_Send(&n, 1, MPI_UINT64_T, destino, 0, MPI_COMM_WORLD);
  for (uint64_t p = 0; p < n; p += kPedaco)
    MPI_Send(t.data() + p, static_cast<int>(std::min(kPedaco, n - p)), MPI_CHAR, destino, 1, MPI_COMM_WORLD);
}

std::string RecebeTexto(int origem) {
  uint64_t n = 0;
  MPI_Recv(&n, 1, MPI_UINT64_T, origem, 0, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
  std::string t(n, '\0');
  for (uint64_t p = 0; p < n; p += kPedaco)
    MPI_Recv(t.data() + p, static_cast<int>(std::min(kPedaco, n - p)), MPI_CHAR, origem, 1, MPI_COMM_WORLD,
             MPI_STATUS_IGNORE);
  return t;
}

void DifundeTexto(std::string& t) {
  uint64_t n = t.size();
  MPI_Bcast(&n, 1, MPI_UINT64_T, 0, MPI_COMM_WORLD);
  t.resize(n);
  for (uint64_t p = 0; p < n; p += kPedaco)
    MPI_Bcast(t.data() + p, static_cast<int>(std::min(kPedaco, n - p)), MPI_CHAR, 0, MPI_COMM_WORLD);
}

// Whether every rank took the description. A rank reads only its
// symbols' bars, so a fault in a symbol's bars is seen by its ranks alone:
// every rank stops when one did, and the rank that saw the first bad spot
// of the file says where.
bool AceitaDescricao(const qv::LeituraDescricaoGrade& l, int rank) {
  const uint64_t meu = l.descricao ? UINT64_MAX : l.erro;
  uint64_t primeiro = 0;
  MPI_Allreduce(&meu, &primeiro, 1, MPI_UINT64_T, MPI_MIN, MPI_COMM_WORLD);
  if (primeiro == UINT64_MAX) return true;
  const int viu = meu == primeiro ? rank : INT_MAX;
  int quem = 0;
  MPI_Allreduce(&viu, &quem, 1, MPI_INT, MPI_MIN, MPI_COMM_WORLD);
  if (rank == quem) std::fprintf(stderr, "borvel-grade: %s\n", l.mensagem.c_str());
  return false;
}

// Whether every rank runs on this machine (one shared-memory node).
bool TodosNestaMaquina(int ranks) {
  MPI_Comm no;
  MPI_Comm_split_type(MPI_COMM_WORLD, MPI_COMM_TYPE_SHARED, 0, MPI_INFO_NULL, &no);
  int n = 0;
  MPI_Comm_size(no, &n);
  MPI_Comm_free(&no);
  return n == ranks;
}

bool EscreveEm(int fd, const std::string& t, uint64_t onde) {
  for (size_t feito = 0; feito < t.size();) {
    const ssize_t n = ::pwrite(fd, t.data() + feito, t.size() - feito, static_cast<off_t>(onde + feito));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    feito += static_cast<size_t>(n);
  }
  return true;
}

// On one machine each rank writes its own block into the temporary file at
// its place, all of them at once, instead of sending it to rank 0 to write
// after the block before. Rank 0 creates the file (its size, given to every
// rank with the others', says whether it could); rank 0 then hears whether
// every block went in. True at rank 0 when the file is whole.
bool GravaNestaMaquina(const std::string& temporario, const std::string& cabecalho, const std::string& meu, int rank,
                       int ranks) {
  int fd = -1;
  if (rank == 0) fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  const uint64_t tamanho = rank == 0 ? (fd < 0 ? UINT64_MAX : cabecalho.size() + meu.size()) : meu.size();
  std::vector<uint64_t> tamanhos(static_cast<size_t>(ranks));
  MPI_Allgather(&tamanho, 1, MPI_UINT64_T, tamanhos.data(), 1, MPI_UINT64_T, MPI_COMM_WORLD);
  bool ok = tamanhos[0] != UINT64_MAX;
  if (ok) {
    uint64_t onde = 0;
    for (int r = 0; r < rank; ++r) onde += tamanhos[static_cast<size_t>(r)];
    if (rank == 0)
      ok = EscreveEm(fd, cabecalho, 0) && EscreveEm(fd, meu, cabecalho.size());
    else
      ok = (fd = ::open(temporario.c_str(), O_WRONLY | O_CLOEXEC)) >= 0 && EscreveEm(fd, meu, onde);
  }
  if (fd >= 0 && ::close(fd) != 0) ok = false;
  const int meuOk = ok ? 1 : 0;
  int todos = 0;
  MPI_Reduce(&meuOk, &todos, 1, MPI_INT, MPI_MIN, 0, MPI_COMM_WORLD);
  return todos == 1;
}

int Termina(int codigo) {
  MPI_Finalize();
  return codigo;
}

}  // namespace

int main(int argc, char** argv) {
  MPI_Init(&argc, &argv);
  int rank = 0, ranks = 1;
  MPI_Comm_rank(MPI_COMM_WORLD, &rank);
  MPI_Comm_size(MPI_COMM_WORLD, &ranks);
  const bool local = TodosNestaMaquina(ranks);
  try {
    qv::MontaRaizBorvelGrade();
  } catch (const qv::ServicoAusente& e) {
    if (rank == 0) std::fprintf(stderr, "borvel-grade: %s\n", e.what());
    return Termina(EXIT_FAILURE);
  }
  if (argc < 3) {
    if (rank == 0) std::fprintf(stderr, "Uso: borvel-grade <descrição da corrida> <arquivo de resultado> [threads]\n");
    return Termina(2);
  }
  const std::string resultado = argv[2];
  unsigned threads = 1;
  if (argc > 3) {
    char* fim = nullptr;
    const unsigned long t = std::strtoul(argv[3], &fim, 10);
    if (!fim || *fim || t > 1024) {
      if (rank == 0) std::fprintf(stderr, "borvel-grade: número de threads inválido: %s\n", argv[3]);
      return Termina(2);
    }
    threads = static_cast<unsigned>(t);
  }

  // Rank 0 reads; an empty text handed on means every rank stops.
  std::string texto;
  if (rank == 0) {
    if (std::optional<std::string> lido = qv::LeArquivoBytes(argv[1]))
      texto = std::move(*lido);
    else
      std::fprintf(stderr, "borvel-grade: não foi possível ler %s\n", argv[1]);
  }
  DifundeTexto(texto);
  if (texto.empty()) return Termina(EXIT_FAILURE);
  // Each rank reads the bars of its own symbols alone.
  const qv::LeituraDescricaoGrade l = qv::LeDescricaoGrade(texto, [&](const qv::DescricaoGrade& d) {
    return qv::SimbolosDaFaixa(d, qv::FaixaDoRank(d.TotalTrabalhos(), rank, ranks));
  });
  texto = {};
  if (!AceitaDescricao(l, rank)) return Termina(EXIT_FAILURE);
  const size_t total = l.descricao->TotalTrabalhos();
  const std::string meu = qv::ExecutaTrabalhosGrade(*l.descricao, qv::FaixaDoRank(total, rank, ranks), threads);
  const std::string temporario = resultado + ".parcial";
  bool ok;
  if (local) {
    ok = GravaNestaMaquina(temporario, rank == 0 ? qv::CabecalhoResultadosGrade(total) : std::string(), meu, rank,
                           ranks);
    if (rank != 0) return Termina(EXIT_SUCCESS);
  } else if (rank != 0) {
    EnviaTexto(meu, 0);
    return Termina(EXIT_SUCCESS);
  } else {
    std::ofstream f(temporario, std::ios::binary | std::ios::trunc);
    f << qv::CabecalhoResultadosGrade(total) << meu;
    for (int r = 1; r < ranks; ++r) f << RecebeTexto(r);
    f.flush();
    ok = static_cast<bool>(f);
  }
  if (!ok || std::rename(temporario.c_str(), resultado.c_str()) != 0) {
    std::remove(temporario.c_str());
    std::fprintf(stderr, "borvel-grade: não foi possível gravar %s\n", resultado.c_str());
    return Termina(EXIT_FAILURE);
  }
  return Termina(EXIT_SUCCESS);
}

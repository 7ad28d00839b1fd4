/* The floor of bench_grade: a bare MPI program started as borvel-grade is
 * (mpirun, the description and result files as arguments). Its ranks start
 * MPI and meet once; rank 0 then puts an empty result file in place as
 * borvel-grade puts its own (a temporary file renamed), and all end MPI.
 * What it takes is what any MPI run on this machine costs before and after
 * its work. */
#include <mpi.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
  MPI_Init(&argc, &argv);
  int rank = 0;
  MPI_Comm_rank(MPI_COMM_WORLD, &rank);
  MPI_Barrier(MPI_COMM_WORLD);
  int codigo = EXIT_SUCCESS;
  if (rank == 0 && argc > 2) {
    const size_t n = strlen(argv[2]);
    char* temporario = malloc(n + sizeof ".parcial");
    if (!temporario) {
      codigo = EXIT_FAILURE;
    } else {
      memcpy(temporario, argv[2], n);
      memcpy(temporario + n, ".parcial", sizeof ".parcial");
      FILE* f = fopen(temporario, "wb");
      if (!f || fclose(f) != 0 || rename(temporario, argv[2]) != 0) codigo = EXIT_FAILURE;
      free(temporario);
    }
  }
  MPI_Finalize();
  return codigo;
}
